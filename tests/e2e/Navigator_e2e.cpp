#include "tests/e2e/MainWindow.h"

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
  MoveBeside(session, form3, form1, 0);
  ASSERT_GE(session.Geometry(form3).x, main.x + main.width);

  // Thumbnail (X, Y) = (100, 50) is picture column 1000, row 500.
  constexpr int kThumbX = 100;
  constexpr int kThumbY = 50;
  session.Click(form3, kThumbX, kThumbY);
  EXPECT_TRUE(WaitUntil([&] { return session.WindowTitle(form1) == "1000 + 500"; }, 10))
      << "title: " << session.WindowTitle(form1);

  const int pictureLeft = 10 * kThumbX;
  const int pictureTop = 10 * kThumbY;
  const auto showsThePicture = [&](const Screenshot& shot) {
    EXPECT_EQ(shot.At(main.x, main.y), independent::CubeColourAt(pictureLeft, pictureTop));
    // A grid over the client area, crossing tile borders.
    int checked = 0;
    for (int y = 0; y < mainwindow::kClientHeight; y += 23) {
      for (int x = 0; x < mainwindow::kClientWidth; x += 19) {
        ASSERT_EQ(shot.At(main.x + x, main.y + y),
                  independent::CubeColourAt(pictureLeft + x, pictureTop + y))
            << "client pixel " << x << "," << y;
        ++checked;
      }
    }
    EXPECT_GT(checked, 500);
  };
  ASSERT_NO_FATAL_FAILURE(ExpectOnScreen(session, showsThePicture, 10));

  // With no further input the main window's next paint moves the frame from the press, where
  // the click centred it, to the shown part: its top-left corner at the press.
  const WindowGeometry navigator = session.Geometry(form3);
  const Screenshot::Rgb red{255, 0, 0};
  const Screenshot framed = ShootUntil(
      session,
      [&](const Screenshot& s) {
        return s.At(navigator.x + kThumbX, navigator.y + kThumbY) == red;
      },
      10);
  EXPECT_EQ(framed.At(navigator.x + kThumbX, navigator.y + kThumbY), red);
  EXPECT_EQ(framed.At(navigator.x + kThumbX + 40, navigator.y + kThumbY), red) << "top edge";
  EXPECT_EQ(framed.At(navigator.x + kThumbX, navigator.y + kThumbY + 40), red) << "left edge";
  EXPECT_NE(framed.At(navigator.x + kThumbX - 1, navigator.y + kThumbY + 10), red);
  EXPECT_NE(framed.At(navigator.x + kThumbX + 10, navigator.y + kThumbY - 1), red);
  // Nothing is left of the frame centred on the press (top-left 64, 13).
  EXPECT_NE(framed.At(navigator.x + kThumbX - 36, navigator.y + kThumbY - 37 + 30), red);
}
