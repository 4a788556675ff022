#include "packaging/icon/IconRaster.h"

#include "packaging/icon/IconGeometry.h"
#include "tests/packaging/CubeFaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

struct Pixel {
  int red, green, blue, alpha;
};

Pixel At(const IconRaster& icon, int x, int y) {
  const std::uint8_t* p = icon.rgba.data() + 4 * static_cast<std::size_t>(y * icon.side + x);
  return {p[0], p[1], p[2], p[3]};
}

class IconRasterTest : public testing::TestWithParam<int> {};

TEST_P(IconRasterTest, TheHexagonIsOpaqueInsideClearOutsideAndSymmetric) {
  const int side = GetParam();
  const IconRaster icon = DrawIcon(CubeFaces(), side);
  ASSERT_EQ(icon.side, side);
  ASSERT_EQ(icon.rgba.size(), 4 * static_cast<std::size_t>(side * side));
  for (const auto& [x, y] : {std::pair{0, 0}, {side - 1, 0}, {0, side - 1}, {side - 1, side - 1}}) {
    EXPECT_EQ(At(icon, x, y).alpha, 0) << "icon corner " << x << ", " << y;
  }
  // The upright sides are sharp: across the middle row, clear up to them and opaque between.
  const IconGeometry g = GeometryForSide(side);
  const int left = static_cast<int>(std::lround(g.centre.x + g.toGreen.x));
  const int right = static_cast<int>(std::lround(g.centre.x + g.toBlue.x));
  const int middle = side / 2;
  for (int x = 0; x < side; ++x) {
    EXPECT_EQ(At(icon, x, middle).alpha, x >= left && x < right ? 255 : 0) << "x " << x;
  }
  // The outline is mirrored about the upright axis through the white corner, and its slanted
  // edges are smoothed: pixels they cross are partly covered.
  int partlyCovered = 0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side / 2; ++x) {
      const int alpha = At(icon, x, y).alpha;
      ASSERT_EQ(alpha, At(icon, side - 1 - x, y).alpha) << x << ", " << y;
      partlyCovered += alpha > 0 && alpha < 255 ? 1 : 0;
    }
  }
  EXPECT_GE(partlyCovered, side / 4);
}

INSTANTIATE_TEST_SUITE_P(HicolorSizes, IconRasterTest,
                         testing::Values(16, 22, 24, 32, 48, 64, 128, 256));

// Where cells are several pixels wide, the pixel at a cell's centre shows the cell's colour.
class IconCellColourTest : public testing::TestWithParam<int> {};

TEST_P(IconCellColourTest, ThePixelAtEachCellsCentreHasItsColour) {
  const int side = GetParam();
  const IconRaster icon = DrawIcon(CubeFaces(), side);
  const IconGeometry g = GeometryForSide(side);
  for (const IconFace face : kIconFaces) {
    const FacePlacement place = PlaceFace(g, face);
    for (int s = 0; s < kIconCells; ++s) {
      for (int t = 0; t < kIconCells; ++t) {
        const double u = (s + 0.5) / kIconCells;
        const double v = (t + 0.5) / kIconCells;
        const int x = static_cast<int>(place.origin.x + u * place.sAxis.x + v * place.tAxis.x);
        const int y = static_cast<int>(place.origin.y + u * place.sAxis.y + v * place.tAxis.y);
        const ColourValue cell = CellColour(face, s, t);
        const Pixel pixel = At(icon, x, y);
        ASSERT_EQ(pixel.alpha, 255) << x << ", " << y;
        ASSERT_EQ(pixel.red, cell.Red())
            << "face " << static_cast<int>(face) << " cell " << s << ", " << t;
        ASSERT_EQ(pixel.green, cell.Green())
            << "face " << static_cast<int>(face) << " cell " << s << ", " << t;
        ASSERT_EQ(pixel.blue, cell.Blue())
            << "face " << static_cast<int>(face) << " cell " << s << ", " << t;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LargeSizes, IconCellColourTest, testing::Values(128, 256));

}  // namespace
