#include "tests/e2e/MainWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

const Screenshot::Rgb kWhite{255, 255, 255};

}  // namespace

// The pick is proven through the scan: with start and end 0 the scan whitens exactly the
// pixels of the colour in the channel boxes, and each colour occurs once in the cube.
TEST(Pick, APickedColourIsWhatTheNextScanLooksFor) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  const WindowGeometry window = session.Geometry(form1);
  auto viewPixel = [&](const Screenshot& shot, int x, int y) {
    return shot.At(window.x + mainwindow::kViewLeft + x, window.y + y);
  };

  ASSERT_TRUE(GenerateCube(session, form1)) << "the generation did not finish";
  EXPECT_FALSE(session.WindowMapped("Form2"));

  // The pointer arrives first, so the dashed horizontal line covers the pressed pixel and
  // shows it inverted: (1, 57, 211), the cube's colour at (467, 57).
  constexpr int kPickX = 300;
  constexpr int kPickY = 198;
  session.Click(form1, mainwindow::kViewLeft + kPickX, kPickY);
  EXPECT_NO_THROW(session.WaitForWindow("Form2", 10));

  TypeInto(session, form1, mainwindow::kEndBox, "0");
  Click(session, form1, mainwindow::kScan);
  // Moves the crosshair away from the picked pixel and its neighbours.
  session.MoveMouse(form1, mainwindow::kViewLeft + 500, 500);

  const Screenshot scanned = ShootUntil(
      session, [&](const Screenshot& shot) { return viewPixel(shot, kPickX, kPickY) == kWhite; },
      30);
  EXPECT_EQ(viewPixel(scanned, kPickX, kPickY), kWhite);
  for (const auto& [x, y] :
       {std::pair{kPickX - 1, kPickY}, std::pair{kPickX + 1, kPickY}, std::pair{kPickX, kPickY - 1},
        std::pair{kPickX, kPickY + 1}, std::pair{467, 57}}) {
    EXPECT_EQ(viewPixel(scanned, x, y), independent::CubeColourAt(x, y))
        << "view pixel " << x << "," << y;
  }
}
