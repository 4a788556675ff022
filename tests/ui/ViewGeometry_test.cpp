#include "ViewGeometry.h"

#include <gtest/gtest.h>

#include <ostream>

// Found by argument-dependent lookup, so beside ViewFrame's own namespace.
void PrintTo(const ViewFrame& frame, std::ostream* out) {
  *out << frame.w << "x" << frame.h << " centred on " << frame.cx << "," << frame.cy;
}

namespace {

struct ShownPartCase {
  int horz, vert;               // scroll position, content coordinates
  int outerWidth, outerHeight;  // the main window's outer size, screen pixels
  ViewFrame frame;              // thumbnail pixels
};

void PrintTo(const ShownPartCase& c, std::ostream* out) {
  *out << "scrolled to " << c.horz << "," << c.vert << " at " << c.outerWidth << "x"
       << c.outerHeight;
}

class FrameOverShownPartTest : public testing::TestWithParam<ShownPartCase> {};

TEST_P(FrameOverShownPartTest, TopLeftIsTheFirstShownPicturePixelOverTen) {
  const ShownPartCase& c = GetParam();
  EXPECT_EQ(FrameOverShownPart(c.horz, c.vert, c.outerWidth, c.outerHeight), c.frame);
}

INSTANTIATE_TEST_SUITE_P(Positions, FrameOverShownPartTest,
                         testing::Values(
                             // The design size: a frame of 72 x 74 from the origin.
                             ShownPartCase{0, 0, 728, 745, {36, 37, 72, 74}},
                             // The controls column in view: the picture starts at column 0.
                             ShownPartCase{100, 7, 728, 745, {36, 37, 72, 74}},
                             ShownPartCase{136, 0, 728, 745, {36, 37, 72, 74}},
                             ShownPartCase{1136, 500, 728, 745, {136, 87, 72, 74}},
                             // Positions and sizes truncate down to whole thumbnail pixels.
                             ShownPartCase{1145, 509, 728, 745, {136, 87, 72, 74}},
                             ShownPartCase{1146, 510, 728, 745, {137, 88, 72, 74}},
                             ShownPartCase{0, 0, 739, 759, {36, 37, 73, 75}},
                             ShownPartCase{3537, 3407, 1000, 500, {390, 365, 100, 50}}));

struct CentredCase {
  int cx, cy;
  int outerWidth, outerHeight;
  ViewFrame frame;
};

void PrintTo(const CentredCase& c, std::ostream* out) {
  *out << "centred on " << c.cx << "," << c.cy << " at " << c.outerWidth << "x" << c.outerHeight;
}

class FrameCentredOnTest : public testing::TestWithParam<CentredCase> {};

TEST_P(FrameCentredOnTest, TakesTheWindowsOuterSizeOverTen) {
  const CentredCase& c = GetParam();
  EXPECT_EQ(FrameCentredOn(c.cx, c.cy, c.outerWidth, c.outerHeight), c.frame);
}

INSTANTIATE_TEST_SUITE_P(Presses, FrameCentredOnTest,
                         testing::Values(CentredCase{100, 50, 728, 745, {100, 50, 72, 74}},
                                         CentredCase{0, 0, 728, 745, {0, 0, 72, 74}},
                                         CentredCase{408, 408, 1209, 9, {408, 408, 120, 0}}));

TEST(ThumbnailSide, IsTheCubeOverTheThumbnailFactor) {
  EXPECT_EQ(kThumbSide, 409);
  EXPECT_EQ(PictureToThumb(kCubeSide - 1), 409);
  EXPECT_EQ(ThumbToPicture(kThumbSide), 4090);
}

}  // namespace
