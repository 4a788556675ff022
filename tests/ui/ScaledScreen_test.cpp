#include "EveryWindowFixture.h"

#include "FormBounds.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QGuiApplication>
#include <QScreen>

// The windows on a 1600 x 1200 screen at scale 1.5, 1067 x 800 logical pixels, where the
// colour-info window at its design place would show 19 device pixels of its 606, and the main
// window would lose both scroll bars.

namespace {

TEST_F(EveryWindowTest, OnAScaledScreenEveryWindowIsWhole) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1067, 800));
  ExpectEveryWindowOnItsScreen();
  EXPECT_EQ(BoundsOf(*Form1), (FormBounds{1067 - 728, 800 - 745, 728, 745}));
  EXPECT_TRUE(Form1->HorzScrollBar().Visible());
  EXPECT_TRUE(Form1->VertScrollBar().Visible());
  EXPECT_EQ(BoundsOf(*Form2), (FormBounds{1067 - 420, 338, 420, 167 + 152}));
  EXPECT_EQ(BoundsOf(*Form3), (FormBounds{81, 107, 412 + 16, 441 + 39}));
  ExpectTheWholeHelpReachable();
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
