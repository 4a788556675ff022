#include "tests/ui/WindowsFixture.h"

#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <ostream>
#include <string>

namespace {

// A left click at a point of the main window's client area, delivered as the window system
// delivers it: to the window, which hands it to the control under the pointer.
void ClickClient(int x, int y) {
  QWindow* window = WindowOf(*Form1)->windowHandle();
  QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(x, y));
}

struct ChannelClick {
  int bar;  // 1 (0,248) or 2 (0,296), each 121 x 45
  int x;
  int y;         // client pixels
  int position;  // afterwards; both bars start where the window does, at 0 and 100
};

void PrintTo(const ChannelClick& c, std::ostream* os) {
  *os << "TrackBar" << c.bar << " clicked at " << c.x << "," << c.y;
}

class TrackBarClickTest : public WindowsTest, public testing::WithParamInterface<ChannelClick> {};

// The channel band is the thumb's height across the bar; the groove line is only its middle.
TEST_P(TrackBarClickTest, AClickInTheChannelBandOffTheThumbPagesTowardIt) {
  const ChannelClick& c = GetParam();
  TTrackBar* bar = c.bar == 1 ? Form1->TrackBar1 : Form1->TrackBar2;
  TEdit* box = c.bar == 1 ? Form1->Edit1 : Form1->Edit2;
  const std::string before = box->Text();
  ClickClient(c.x, c.y);
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(bar->Position(), c.position);
  const bool moved = c.position != (c.bar == 1 ? 0 : 100);
  EXPECT_EQ(box->Text(), moved ? std::to_string(c.position) : before);
}

const ChannelClick kChannelClicks[] = {
    // Right of the upper bar's thumb: the band's top row, above the groove line, on it,
    // below it, the band's bottom row.
    {1, 100, 255, 2},
    {1, 100, 262, 2},
    {1, 100, 266, 2},
    {1, 100, 270, 2},
    {1, 100, 275, 2},
    // Just outside the band, and on the tick marks.
    {1, 100, 254, 0},
    {1, 100, 276, 0},
    {1, 100, 285, 0},
    // Left of the lower bar's thumb.
    {2, 20, 303, 98},
    {2, 20, 310, 98},
    {2, 20, 318, 98},
    {2, 20, 323, 98},
    {2, 20, 302, 100},
    {2, 20, 324, 100},
};

INSTANTIATE_TEST_SUITE_P(MainWindow, TrackBarClickTest, testing::ValuesIn(kChannelClicks));

}  // namespace
