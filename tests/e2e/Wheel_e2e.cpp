#include "tests/e2e/MainWindow.h"
#include "tests/support/IndependentColourMaths.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

// The mouse wheel on the main view, as X sends it: buttons 4 and 5 turn it up and down.

namespace {

using independent::CubeColourAt;

const Screenshot::Rgb kGrid{128, 128, 128};

TEST(Wheel, ANotchScrollsAHundredAndTwentyPixelsAndCtrlWheelShowsBlocksWithTheGrid) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  ASSERT_TRUE(GenerateCube(session, form1));
  const WindowGeometry window = session.Geometry(form1);
  // The pointer over picture pixel (300, 200); the crosshair follows it there.
  const int pointerX = mainwindow::kViewLeft + 300;
  const int pointerY = 200;
  session.Click(form1, pointerX, pointerY, 5);
  // Window pixel (x, y) of the view now shows picture pixel (x - 136, y + 120). The checked
  // pixels keep clear of the crosshair's column and row.
  ExpectOnScreen(
      session,
      [&](const Screenshot& shot) {
        for (const auto& [x, y] : {std::pair{150, 10}, std::pair{400, 150}, std::pair{600, 500}}) {
          ASSERT_EQ(shot.At(window.x + x, window.y + y),
                    CubeColourAt(x - mainwindow::kViewLeft, y + 120))
              << "window pixel " << x << "," << y;
        }
      },
      10);

  // Three notches with Ctrl: 800 %, picture pixel (300, 320) still under the pointer, the
  // first window pixel of its block.
  session.Run("xdotool keydown ctrl click 4 click 4 click 4 keyup ctrl");
  ExpectOnScreen(
      session,
      [&](const Screenshot& shot) {
        // Blocks right of and below the crosshair's column, the one of picture pixel 300.
        for (int row = 1; row < 12; ++row) {
          for (int column = 2; column < 14; ++column) {
            for (int dy = 0; dy < 8; ++dy) {
              for (int dx = 0; dx < 8; ++dx) {
                const int x = pointerX + 8 * column + dx;
                const int y = pointerY + 8 * row + dy;
                const Screenshot::Rgb expected =
                    dx == 7 || dy == 7 ? kGrid : CubeColourAt(300 + column, 320 + row);
                ASSERT_EQ(shot.At(window.x + x, window.y + y), expected)
                    << "window pixel " << x << "," << y;
              }
            }
          }
        }
      },
      10);
}

}  // namespace
