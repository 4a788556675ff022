#include "MainWindow.h"

#include <gtest/gtest.h>

#include <string>

TEST(Navigator, AClickOnTheThumbnailScrollsTheMainViewThere) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  const WindowGeometry main = session.Geometry(form1);

  ASSERT_TRUE(GenerateCube(session, form1));

  Click(session, form1, mainwindow::kNavigator);
  const std::string form3 = session.WaitForWindow("Form3");
  // The navigator opens over the main window's top-left corner; move it clear of the view.
  session.Run("xdotool windowmove --sync " + form3 + " " +
              std::to_string(main.x + main.width + 10) + " " + std::to_string(main.y));
  ASSERT_GE(session.Geometry(form3).x, main.x + main.width);

  // Thumbnail (X, Y) = (100, 50) is picture column 1000, row 500.
  constexpr int kThumbX = 100;
  constexpr int kThumbY = 50;
  session.Click(form3, kThumbX, kThumbY);
  EXPECT_TRUE(WaitUntil([&] { return session.WindowTitle(form1) == "1000 + 500"; }, 10))
      << "title: " << session.WindowTitle(form1);

  const int pictureLeft = 10 * kThumbX;
  const int pictureTop = 10 * kThumbY;
  const Screenshot shot = ShootUntil(
      session,
      [&](const Screenshot& s) { return s.At(main.x, main.y) == CubeAt(pictureLeft, pictureTop); },
      10);
  EXPECT_EQ(shot.At(main.x, main.y), CubeAt(pictureLeft, pictureTop));

  // A grid over the client area, crossing tile borders.
  int checked = 0;
  for (int y = 0; y < mainwindow::kClientHeight; y += 23) {
    for (int x = 0; x < mainwindow::kClientWidth; x += 19) {
      ASSERT_EQ(shot.At(main.x + x, main.y + y), CubeAt(pictureLeft + x, pictureTop + y))
          << "client pixel " << x << "," << y;
      ++checked;
    }
  }
  EXPECT_GT(checked, 500);
}
