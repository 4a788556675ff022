#include "tests/ui/WindowsFixture.h"

#include "toolkit/Application.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Longer than the pause before a held press repeats, and than many repeats after it.
constexpr int kHoldMs = 1500;

QWindow* MainWindow() {
  return WindowOf(*Form1)->windowHandle();
}

struct BadBoxCase {
  int bar;           // the track bar clicked: 1 or 2
  QPoint channel;    // client pixels, in its channel off the thumb
  int paged;         // its position after one page
  const char* mend;  // a valid text for the bad box
};

void PrintTo(const BadBoxCase& c, std::ostream* os) {
  *os << "TrackBar" << c.bar << " with the other box bad";
}

class BadBoxTest : public WindowsTest, public testing::WithParamInterface<BadBoxCase> {};

// The user types abc into the box the bar does not write, then presses in the bar's channel
// and holds the button: one message, no repeat behind it, and once the box is mended the
// bar works again. The press and the release are real window-system events; the release
// arrives late, as it would after the message box had taken it.
TEST_P(BadBoxTest, AChannelPressGivesOneMessageAndTheBoxCanBeMended) {
  const BadBoxCase& c = GetParam();
  TTrackBar* bar = c.bar == 1 ? Form1->TrackBar1 : Form1->TrackBar2;
  TEdit* own = c.bar == 1 ? Form1->Edit1 : Form1->Edit2;
  TEdit* bad = c.bar == 1 ? Form1->Edit2 : Form1->Edit1;
  bad->SetText("");
  QTest::keyClicks(WidgetOf(*bad), "abc");
  ASSERT_EQ(bad->Text(), "abc");

  QTest::mousePress(MainWindow(), Qt::LeftButton, {}, c.channel);
  QTest::qWait(kHoldMs);
  EXPECT_EQ(errors_, std::vector<std::string>{"'abc' is not a valid integer value."});
  EXPECT_EQ(bar->Position(), c.paged);
  EXPECT_EQ(own->Text(), std::to_string(c.paged));
  QTest::mouseRelease(MainWindow(), Qt::LeftButton, {}, c.channel);
  QTest::qWait(600);
  EXPECT_EQ(errors_.size(), 1u);

  bad->SetText(c.mend);
  QTest::mouseClick(MainWindow(), Qt::LeftButton, {}, c.channel);
  EXPECT_EQ(errors_.size(), 1u);
  const int next = c.bar == 1 ? c.paged + 2 : c.paged - 2;
  EXPECT_EQ(bar->Position(), next);
  EXPECT_EQ(own->Text(), std::to_string(next));
  // 4..49 or 50..95: the strips are drawn again.
  EXPECT_EQ(Form1->Image1->Height(), 46);
}

const BadBoxCase kBadBoxes[] = {
    {1, {100, 262}, 2, "50"},
    {2, {20, 310}, 98, "50"},
};

INSTANTIATE_TEST_SUITE_P(MainWindow, BadBoxTest, testing::ValuesIn(kBadBoxes));

using InterruptedPanTest = WindowsTest;

// A message box during a right-button pan ends the pan, as the release it takes would.
TEST_F(InterruptedPanTest, AMessageBoxEndsIt) {
  Press(Form1->Image3, TMouseButton::mbRight, 500, 500);
  Move(Form1->Image3, 530, 500, ssRight);
  ASSERT_EQ(Form1->HorzScrollBar().Position(), 10);
  Application->ShowErrorMessage("Interrupted.");
  Move(Form1->Image3, 600, 600, ssRight);
  EXPECT_EQ(Form1->HorzScrollBar().Position(), 10);
  EXPECT_EQ(Form1->VertScrollBar().Position(), 0);
  EXPECT_EQ(errors_, std::vector<std::string>{"Interrupted."});
}

}  // namespace
