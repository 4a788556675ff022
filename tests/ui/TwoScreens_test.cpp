#include "tests/ui/EveryWindowFixture.h"

#include "tests/support/FormBounds.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// The windows on two screens side by side: the primary 1024 x 768 on the left, a 1600 x 1200
// one on its right. A window opens on the screen it covers most and fits that screen alone.

namespace {

QRect AreaOf(int screen) {
  return QGuiApplication::screens().at(screen)->availableGeometry();
}

class TwoScreensTest : public EveryWindowTest {
protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    ASSERT_EQ(AreaOf(0), QRect(0, 0, 1024, 768));
    ASSERT_EQ(AreaOf(1), QRect(1024, 0, 1600, 1200));
    EveryWindowTest::SetUp();
  }

  // Moves a window as the user drags it, to its frame's corner at (left, top).
  static void Drag(const TForm& form, int left, int top) {
    WindowOf(form)->move(left, top);
    ProcessEvents();
  }
};

TEST_F(TwoScreensTest, EachWindowFitsTheScreenItOpensOn) {
  ExpectEveryWindowOnItsScreen();
  // Mostly on the left screen, which is too low for it there.
  EXPECT_EQ(BoundsOf(*Form1), (FormBounds{1024 - 728, 768 - 745, 728, 745}));
  EXPECT_EQ(WindowOf(*Form1)->screen(), QGuiApplication::screens().at(0));
  // Wholly on the right screen, where it fits as it is.
  EXPECT_EQ(BoundsOf(*Form2), (FormBounds{1054, 338, 420, 167 + 152 + 140 + 60}));
  EXPECT_EQ(WindowOf(*Form2)->screen(), QGuiApplication::screens().at(1));
  EXPECT_EQ(BoundsOf(*Form3), (FormBounds{81, 107, 412 + 16, 441 + 39}));
  ExpectTheWholeHelpReachable();
}

// Dragged mostly onto the other screen, a window is fitted to that screen; within one screen it
// stays where the user put it.
TEST_F(TwoScreensTest, AWindowTakenToTheOtherScreenFitsThatScreen) {
  Drag(*Form2, 700, 300);
  EXPECT_EQ(WindowOf(*Form2)->screen(), QGuiApplication::screens().at(0));
  EXPECT_EQ(BoundsOf(*Form2),
            (FormBounds{1024 - 420, 768 - (167 + 152 + 140 + 60), 420, 167 + 152 + 140 + 60}));

  Drag(*Form1, 1500, 600);
  EXPECT_EQ(WindowOf(*Form1)->screen(), QGuiApplication::screens().at(1));
  EXPECT_EQ(BoundsOf(*Form1), (FormBounds{1500, 1200 - 745, 728, 745}));

  Drag(*Form1, 1600, 100);
  EXPECT_EQ(BoundsOf(*Form1), (FormBounds{1600, 100, 728, 745}));
  ExpectEveryWindowOnItsScreen();
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
