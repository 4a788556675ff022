#include "XSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

// Window pixels of the main window's controls with the window unscrolled: the centres of
// "Set BitMap" (8,8 75x25) and "Навагатор" (56,616 65x25).
constexpr int kSetBitMapX = 8 + 37;
constexpr int kSetBitMapY = 8 + 12;
constexpr int kNavigatorButtonX = 56 + 32;
constexpr int kNavigatorButtonY = 616 + 12;
constexpr int kViewLeft = 136;
// The main window's client area at its design size with both scroll bars shown.
constexpr int kClientWidth = 728 - 16 - 17;
constexpr int kClientHeight = 745 - 39 - 17;

Screenshot::Rgb CubeAt(int x, int y) {
  return {16 * (y / 256) + x / 256, y % 256, x % 256};
}

// Polls until ready() holds or timeoutSeconds pass; returns whether it held.
template <class Ready>
bool WaitUntil(Ready ready, int timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  while (!ready()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return true;
}

}  // namespace

TEST(Navigator, AClickOnTheThumbnailScrollsTheMainViewThere) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  const WindowGeometry main = session.Geometry(form1);

  session.Click(form1, kSetBitMapX, kSetBitMapY);
  // Pure blue at view pixel (255, 0) marks the end of the generation.
  ASSERT_TRUE(WaitUntil(
      [&] {
        return session.Shoot().At(main.x + kViewLeft + 255, main.y) == Screenshot::Rgb{0, 0, 255};
      },
      30));

  session.Click(form1, kNavigatorButtonX, kNavigatorButtonY);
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
  Screenshot shot;
  EXPECT_TRUE(WaitUntil(
      [&] {
        shot = session.Shoot();
        return shot.At(main.x, main.y) == CubeAt(pictureLeft, pictureTop);
      },
      10));

  // A grid over the client area, crossing tile borders.
  int checked = 0;
  for (int y = 0; y < kClientHeight; y += 23) {
    for (int x = 0; x < kClientWidth; x += 19) {
      ASSERT_EQ(shot.At(main.x + x, main.y + y), CubeAt(pictureLeft + x, pictureTop + y))
          << "client pixel " << x << "," << y;
      ++checked;
    }
  }
  EXPECT_GT(checked, 500);
}
