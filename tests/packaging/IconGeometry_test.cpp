#include "packaging/icon/IconGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr int kSide = 256;

struct PointCase {
  std::string where;
  // The point as fractions of the way from the centre toward the red, green and blue corners.
  double red;
  double green;
  double blue;
  std::optional<CellHit> hit;
};

void PrintTo(const PointCase& c, std::ostream* os) {
  *os << c.where;
}

class CellAtTest : public testing::TestWithParam<PointCase> {};

TEST_P(CellAtTest, FindsTheFaceAndCellUnderThePoint) {
  const IconGeometry g = GeometryForSide(kSide);
  const PointCase& c = GetParam();
  const IconPoint point{
      g.centre.x + c.red * g.toRed.x + c.green * g.toGreen.x + c.blue * g.toBlue.x,
      g.centre.y + c.red * g.toRed.y + c.green * g.toGreen.y + c.blue * g.toBlue.y};
  const std::optional<CellHit> hit = CellAt(g, point);
  ASSERT_EQ(hit.has_value(), c.hit.has_value());
  if (hit) {
    EXPECT_EQ(hit->face, c.hit->face);
    EXPECT_EQ(hit->s, c.hit->s);
    EXPECT_EQ(hit->t, c.hit->t);
  }
}

// The six outer corners are the cube's colour corners: red, yellow (red + green), green, cyan
// (green + blue), blue, magenta (blue + red).
INSTANTIATE_TEST_SUITE_P(
    Cases, CellAtTest,
    testing::Values(PointCase{"above the centre", 0.02, 0, 0, CellHit{IconFace::Top, 15, 15}},
                    PointCase{"below left of it", 0, 0.02, 0, CellHit{IconFace::Left, 15, 15}},
                    PointCase{"below right of it", 0, 0, 0.02, CellHit{IconFace::Right, 15, 15}},
                    PointCase{"red corner", 0.98, 0, 0, CellHit{IconFace::Top, 0, 0}},
                    PointCase{"yellow corner", 0.98, 0.96, 0, CellHit{IconFace::Top, 15, 0}},
                    PointCase{"magenta corner", 0.98, 0, 0.96, CellHit{IconFace::Top, 0, 15}},
                    PointCase{"green corner", 0, 0.98, 0, CellHit{IconFace::Left, 0, 0}},
                    PointCase{"cyan corner", 0, 0.98, 0.96, CellHit{IconFace::Left, 0, 15}},
                    PointCase{"blue corner", 0, 0, 0.98, CellHit{IconFace::Right, 0, 0}},
                    PointCase{"beyond the red corner", 1.02, 0, 0, std::nullopt},
                    PointCase{"beyond the cyan corner", 0, 1.02, 1.02, std::nullopt},
                    PointCase{"the icon's corner", 1, 1.5, 0, std::nullopt}));

class GeometryForSideTest : public testing::TestWithParam<int> {};

TEST_P(GeometryForSideTest, ARegularHexagonCentredWithUprightSidesOnPixelBoundaries) {
  const int side = GetParam();
  const IconGeometry g = GeometryForSide(side);
  EXPECT_DOUBLE_EQ(g.centre.x, side / 2.0);
  EXPECT_DOUBLE_EQ(g.centre.y, side / 2.0);
  // Three edges of one length, 120 degrees apart: they add up to nothing.
  const double edge = std::hypot(g.toRed.x, g.toRed.y);
  EXPECT_NEAR(std::hypot(g.toGreen.x, g.toGreen.y), edge, 1e-9);
  EXPECT_NEAR(std::hypot(g.toBlue.x, g.toBlue.y), edge, 1e-9);
  EXPECT_NEAR(g.toRed.x + g.toGreen.x + g.toBlue.x, 0, 1e-9);
  EXPECT_NEAR(g.toRed.y + g.toGreen.y + g.toBlue.y, 0, 1e-9);
  EXPECT_LT(g.toRed.y, 0) << "red is at the top";
  // The upright sides lie at whole pixels, and the hexagon fits the icon with a margin.
  const double left = g.centre.x + g.toGreen.x;
  const double right = g.centre.x + g.toBlue.x;
  EXPECT_DOUBLE_EQ(left, std::round(left));
  EXPECT_DOUBLE_EQ(right, std::round(right));
  EXPECT_GE(left, 1);
  EXPECT_LE(right, side - 1);
  EXPECT_GE(g.centre.y - edge, 0.5);
  EXPECT_LE(g.centre.y + edge, side - 0.5);
}

INSTANTIATE_TEST_SUITE_P(HicolorSizes, GeometryForSideTest,
                         testing::Values(16, 22, 24, 32, 48, 64, 128, 256));

}  // namespace
