#include "tests/ui/EveryWindowFixture.h"

#include "tests/support/FormBounds.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>

// The windows on one screen too small for their design places; each test program starts Qt on
// one of these screens and checks the windows against its row.

namespace {

struct ScreenCase {
  const char* name;
  QRect area;  // the screen's available area, logical pixels
  double scale;
  FormBounds main;
  FormBounds colourInfo;
};

// 1366 x 768 at scale 1: at its design place the main window would lose its bottom, the
// colour-info window its right part and its bottom. 1600 x 1200 at scale 1.5, 1067 x 800 logical
// pixels: the colour-info window would show 19 device pixels of its 606, the main window lose both
// scroll bars. Each moves just enough, at its design size.
const ScreenCase kScreens[] = {
    {"small",
     {0, 0, 1366, 768},
     1.0,
     {372, 768 - 745, 728, 745},
     {1366 - 420, 768 - (167 + 152 + 140 + 60), 420, 167 + 152 + 140 + 60}},
    {"scaled",
     {0, 0, 1067, 800},
     1.5,
     {1067 - 728, 800 - 745, 728, 745},
     {1067 - 420, 800 - (167 + 152 + 140 + 60), 420, 167 + 152 + 140 + 60}},
};

std::optional<ScreenCase> ThisScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  for (const ScreenCase& c : kScreens) {
    if (screen->availableGeometry() == c.area && screen->devicePixelRatio() == c.scale) {
      return c;
    }
  }
  return std::nullopt;
}

TEST_F(EveryWindowTest, OnAScreenTooSmallForTheDesignPlacesEveryWindowIsWhole) {
  const std::optional<ScreenCase> c = ThisScreen();
  ASSERT_TRUE(c.has_value()) << "the test program runs on none of the screens it knows";
  SCOPED_TRACE(c->name);
  ExpectEveryWindowOnItsScreen();
  EXPECT_EQ(BoundsOf(*Form1), c->main);
  // Not shrunk: the view keeps its size and both scroll bars.
  EXPECT_EQ(Form1->ClientWidth(), 695);
  EXPECT_EQ(Form1->ClientHeight(), 689);
  EXPECT_TRUE(Form1->HorzScrollBar().Visible());
  EXPECT_TRUE(Form1->VertScrollBar().Visible());
  EXPECT_EQ(BoundsOf(*Form2), c->colourInfo);
  // The navigator fits where it is.
  EXPECT_EQ(BoundsOf(*Form3), (FormBounds{81, 107, 412 + 16, 441 + 39}));
  ExpectTheWholeHelpReachable();
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
