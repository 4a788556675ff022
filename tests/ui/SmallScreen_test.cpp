#include "EveryWindowFixture.h"

#include "FormBounds.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QGuiApplication>
#include <QScreen>

// The windows on a 1366 x 768 screen at scale 1, where the main window at its design place
// would lose its bottom and the colour-info window its right part.

namespace {

TEST_F(EveryWindowTest, OnASmallScreenEveryWindowIsWhole) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 768));
  ExpectEveryWindowOnItsScreen();
  // Moved up just enough for its 745 rows, and not shrunk: the view keeps its size and both
  // scroll bars.
  EXPECT_EQ(BoundsOf(*Form1), (FormBounds{372, 768 - 745, 728, 745}));
  EXPECT_EQ(Form1->ClientWidth(), 695);
  EXPECT_EQ(Form1->ClientHeight(), 689);
  EXPECT_TRUE(Form1->HorzScrollBar().Visible());
  EXPECT_TRUE(Form1->VertScrollBar().Visible());
  // Moved left just enough for its 420 columns.
  EXPECT_EQ(BoundsOf(*Form2), (FormBounds{1366 - 420, 338, 420, 167 + 152}));
  // The navigator fits where it is.
  EXPECT_EQ(BoundsOf(*Form3), (FormBounds{81, 107, 412 + 16, 441 + 39}));
  ExpectTheWholeHelpReachable();
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
