#include "XSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Where the main window's controls and view are, in window pixels, with the window
// unscrolled.
constexpr int kSetBitMapX = 8 + 37;
constexpr int kSetBitMapY = 8 + 12;
constexpr int kViewLeft = 136;

Screenshot::Rgb CubeAt(int x, int y) {
  return {16 * (y / 256) + x / 256, y % 256, x % 256};
}

}  // namespace

TEST(Startup, SetBitMapShowsTheColourCube) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  EXPECT_FALSE(session.WindowMapped("Form2"));
  EXPECT_FALSE(session.WindowMapped("Form3"));
  const WindowGeometry window = session.Geometry(form1);

  session.Click(form1, kSetBitMapX, kSetBitMapY);

  // Pure blue at view pixel (255, 0) marks the end of the generation.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  Screenshot shot = session.Shoot();
  while (shot.At(window.x + kViewLeft + 255, window.y) != Screenshot::Rgb{0, 0, 255} &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    shot = session.Shoot();
  }

  // A grid over the visible part of the view, crossing tile borders.
  int checked = 0;
  for (int y = 0; y < window.height - 20; y += 37) {
    for (int x = 0; x < window.width - kViewLeft - 20; x += 29) {
      ASSERT_EQ(shot.At(window.x + kViewLeft + x, window.y + y), CubeAt(x, y))
          << "view pixel " << x << "," << y;
      ++checked;
    }
  }
  EXPECT_GT(checked, 200);
}
