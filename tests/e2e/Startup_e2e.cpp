#include "tests/e2e/MainWindow.h"

#include <gtest/gtest.h>

TEST(Startup, SetBitMapShowsTheColourCube) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  EXPECT_FALSE(session.WindowMapped("Form2"));
  EXPECT_FALSE(session.WindowMapped("Form3"));
  const WindowGeometry window = session.Geometry(form1);

  ASSERT_TRUE(GenerateCube(session, form1));
  ExpectOnScreen(
      session,
      [&](const Screenshot& shot) {
        // A grid over the visible part of the view, crossing tile borders.
        int checked = 0;
        for (int y = 0; y < window.height - 20; y += 37) {
          for (int x = 0; x < window.width - mainwindow::kViewLeft - 20; x += 29) {
            ASSERT_EQ(shot.At(window.x + mainwindow::kViewLeft + x, window.y + y),
                      independent::CubeColourAt(x, y))
                << "view pixel " << x << "," << y;
            ++checked;
          }
        }
        EXPECT_GT(checked, 200);
      },
      10);
}
