#include "XSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>

namespace {

// The main window's controls and view, in window pixels, with the window unscrolled.
constexpr int kSetBitMapX = 8 + 37;
constexpr int kSetBitMapY = 8 + 12;
constexpr int kEndBoxX = 8 + 30;
constexpr int kEndBoxY = 216 + 10;
constexpr int kScanX = 32 + 37;
constexpr int kScanY = 376 + 12;
constexpr int kViewLeft = 136;

const Screenshot::Rgb kWhite{255, 255, 255};

Screenshot::Rgb CubeAt(int x, int y) {
  return {16 * (y / 256) + x / 256, y % 256, x % 256};
}

// Screenshots until done(shot) holds or 30 seconds pass; returns the last one.
Screenshot ShootUntil(XSession& session, const std::function<bool(const Screenshot&)>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  Screenshot shot = session.Shoot();
  while (!done(shot) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    shot = session.Shoot();
  }
  return shot;
}

}  // namespace

// The pick is proven through the scan: with start and end 0 the scan whitens exactly the
// pixels of the colour in the channel boxes, and each colour occurs once in the cube.
TEST(Pick, APickedColourIsWhatTheNextScanLooksFor) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  const WindowGeometry window = session.Geometry(form1);
  auto viewPixel = [&](const Screenshot& shot, int x, int y) {
    return shot.At(window.x + kViewLeft + x, window.y + y);
  };

  session.Click(form1, kSetBitMapX, kSetBitMapY);
  const Screenshot cube = ShootUntil(
      session, [&](const Screenshot& shot) { return viewPixel(shot, 255, 0) == CubeAt(255, 0); });
  ASSERT_EQ(viewPixel(cube, 255, 0), CubeAt(255, 0)) << "the generation did not finish";
  EXPECT_FALSE(session.WindowMapped("Form2"));

  // The pointer arrives first, so the dashed horizontal line covers the pressed pixel and
  // shows it inverted: (1, 57, 211), the cube's colour at (467, 57).
  constexpr int kPickX = 300;
  constexpr int kPickY = 198;
  session.Click(form1, kViewLeft + kPickX, kPickY);
  EXPECT_NO_THROW(session.WaitForWindow("Form2", 10));

  session.TypeInto(form1, kEndBoxX, kEndBoxY, "0");
  session.Click(form1, kScanX, kScanY);
  // Moves the crosshair away from the picked pixel and its neighbours.
  session.MoveMouse(form1, kViewLeft + 500, 500);

  const Screenshot scanned = ShootUntil(
      session, [&](const Screenshot& shot) { return viewPixel(shot, kPickX, kPickY) == kWhite; });
  EXPECT_EQ(viewPixel(scanned, kPickX, kPickY), kWhite);
  for (const auto& [x, y] :
       {std::pair{kPickX - 1, kPickY}, std::pair{kPickX + 1, kPickY}, std::pair{kPickX, kPickY - 1},
        std::pair{kPickX, kPickY + 1}, std::pair{467, 57}}) {
    EXPECT_EQ(viewPixel(scanned, x, y), CubeAt(x, y)) << "view pixel " << x << "," << y;
  }
}
