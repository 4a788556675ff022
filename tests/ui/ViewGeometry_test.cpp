#include "ui/ViewGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <utility>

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

struct ZoomCase {
  int percent;
  PictureSize full;
  PictureSize zoomed;
};

void PrintTo(const ZoomCase& c, std::ostream* out) {
  *out << c.percent << "% of " << c.full.width << "x" << c.full.height;
}

class ZoomedSizeTest : public testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomedSizeTest, IsThePercentageOfEachSideTruncated) {
  const ZoomCase& c = GetParam();
  const PictureSize zoomed = ZoomedSize(c.percent, c.full);
  EXPECT_EQ(zoomed.width, c.zoomed.width);
  EXPECT_EQ(zoomed.height, c.zoomed.height);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ZoomedSizeTest,
    testing::Values(
        // The cube's five levels: 409, not 410, at 10 %.
        ZoomCase{100, {4096, 4096}, {4096, 4096}}, ZoomCase{75, {4096, 4096}, {3072, 3072}},
        ZoomCase{50, {4096, 4096}, {2048, 2048}}, ZoomCase{25, {4096, 4096}, {1024, 1024}},
        ZoomCase{10, {4096, 4096}, {409, 409}},
        // A picture's own sides, each on its own.
        ZoomCase{75, {1000, 3000}, {750, 2250}}, ZoomCase{10, {1000, 3000}, {100, 300}},
        ZoomCase{25, {333, 7}, {83, 1}},
        // A side that would shrink to nothing keeps one pixel.
        ZoomCase{10, {9, 5}, {1, 1}}, ZoomCase{75, {1, 1}, {1, 1}},
        ZoomCase{10, {4096, 3}, {409, 1}},
        // The largest picture that opens, at the largest percentage a level could hold.
        ZoomCase{255, {268435456, 1}, {684510412, 2}}));

struct LayoutCase {
  PictureSize picture;
  int left, top, width, height;  // thumbnail pixels
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << c.picture.width << "x" << c.picture.height;
}

class ThumbLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(ThumbLayoutTest, FitsTheLongerSideAndCentresThePicture) {
  const LayoutCase& c = GetParam();
  const ThumbLayout layout = ThumbLayoutFor(c.picture);
  EXPECT_EQ(layout.left, c.left);
  EXPECT_EQ(layout.top, c.top);
  EXPECT_EQ(layout.width, c.width);
  EXPECT_EQ(layout.height, c.height);
  // Never beyond the thumbnail.
  EXPECT_LE(layout.left + layout.width, kThumbSide);
  EXPECT_LE(layout.top + layout.height, kThumbSide);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ThumbLayoutTest,
    testing::Values(LayoutCase{{4096, 4096}, 0, 0, 409, 409},
                    // 3000 picture pixels span 409.6 thumbnail pixels, as the cube's 4096 do.
                    LayoutCase{{1000, 3000}, 136, 0, 136, 409},
                    LayoutCase{{3000, 1000}, 0, 136, 409, 136},
                    LayoutCase{{8192, 8192}, 0, 0, 409, 409},
                    LayoutCase{{16384, 16384}, 0, 0, 409, 409},
                    // Small pictures are enlarged to fit too.
                    LayoutCase{{100, 50}, 0, 102, 409, 204}, LayoutCase{{1, 1}, 0, 0, 409, 409},
                    // A side shorter than one thumbnail pixel still shows.
                    LayoutCase{{1, 20000}, 204, 0, 1, 409}));

TEST(ThumbLayout, TheCubeKeepsItsFactorOfTen) {
  const ThumbLayout cube = CubeThumbLayout();
  EXPECT_EQ(cube, ThumbLayoutFor({kCubeSide, kCubeSide}));
  // Picture pixel -> thumbnail pixel: divided by 10, rounded down.
  for (const auto& [picturePixel, thumbPixel] : {std::pair{0, 0}, std::pair{9, 0}, std::pair{10, 1},
                                                 std::pair{1136, 113}, std::pair{4095, 409}}) {
    EXPECT_EQ(cube.ToThumb(picturePixel), thumbPixel) << picturePixel;
  }
  // Thumbnail pixel -> picture pixel: times 10.
  for (const auto& [thumbPixel, picturePixel] :
       {std::pair{0, 0}, std::pair{1, 10}, std::pair{100, 1000}, std::pair{408, 4080}}) {
    EXPECT_EQ(cube.ToPicture(thumbPixel), picturePixel) << thumbPixel;
    EXPECT_EQ(ThumbToPictureX(thumbPixel, cube), picturePixel) << thumbPixel;
    EXPECT_EQ(ThumbToPictureY(thumbPixel, cube), picturePixel) << thumbPixel;
  }
}

// A press lands on the picture pixel the thumbnail shows there: the thumbnail's pixel (tx, ty)
// samples picture pixel ((tx - left) * W / width, (ty - top) * H / height), and the jump is
// within one thumbnail pixel of it.
TEST(ThumbLayout, APressLandsWhereTheThumbnailShowsThePicture) {
  for (const PictureSize picture : {PictureSize{1000, 3000}, PictureSize{3000, 1000},
                                    PictureSize{8192, 5000}, PictureSize{300, 200}}) {
    const ThumbLayout layout = ThumbLayoutFor(picture);
    const double step = static_cast<double>(std::max(picture.width, picture.height)) / 409.6;
    for (int tx = layout.left; tx < layout.left + layout.width; ++tx) {
      const int shown = (tx - layout.left) * picture.width / layout.width;
      EXPECT_NEAR(ThumbToPictureX(tx, layout), shown, step + 1)
          << picture.width << "x" << picture.height << " at " << tx;
    }
    for (int ty = layout.top; ty < layout.top + layout.height; ++ty) {
      const int shown = (ty - layout.top) * picture.height / layout.height;
      EXPECT_NEAR(ThumbToPictureY(ty, layout), shown, step + 1)
          << picture.width << "x" << picture.height << " at " << ty;
    }
  }
}

struct JumpCase {
  int tx, ty;  // press, thumbnail pixels
  int x, y;    // picture pixels
};

void PrintTo(const JumpCase& c, std::ostream* out) {
  *out << "press at " << c.tx << "," << c.ty;
}

class TallPictureJumpTest : public testing::TestWithParam<JumpCase> {};

// 1000 x 3000 sits at 136..271 x 0..408 of the thumbnail, 3000 / 409.6 picture pixels to one.
TEST_P(TallPictureJumpTest, GoesToThePicturePixelKeptOnThePicture) {
  const JumpCase& c = GetParam();
  const ThumbLayout layout = ThumbLayoutFor({1000, 3000});
  EXPECT_EQ(ThumbToPictureX(c.tx, layout), c.x);
  EXPECT_EQ(ThumbToPictureY(c.ty, layout), c.y);
}

INSTANTIATE_TEST_SUITE_P(Presses, TallPictureJumpTest,
                         testing::Values(JumpCase{136, 0, 0, 0}, JumpCase{137, 1, 7, 7},
                                         JumpCase{200, 100, 468, 732},
                                         JumpCase{271, 408, 988, 2988},
                                         // On the white around it: the nearest edge.
                                         JumpCase{0, 0, 0, 0}, JumpCase{408, 200, 999, 1464}));

TEST(TallPictureFrame, UsesThePicturesOwnFactorAndPlace) {
  const ThumbLayout layout = ThumbLayoutFor({1000, 3000});
  // The design size, 728 x 745 outer, is 99 x 101 thumbnail pixels of this picture.
  EXPECT_EQ(FrameOverShownPart(0, 0, 728, 745, layout), (ViewFrame{136 + 49, 50, 99, 101}));
  // Picture column 500 and row 1500 at the client area's top-left.
  EXPECT_EQ(FrameOverShownPart(636, 1500, 728, 745, layout),
            (ViewFrame{136 + 68 + 49, 204 + 50, 99, 101}));
  EXPECT_EQ(FrameCentredOn(200, 100, 728, 745, layout), (ViewFrame{200, 100, 99, 101}));
}

struct MagnifiedCase {
  int magnification;
  int content;  // content pixel, either axis
  int picture;  // the picture pixel it shows
};

void PrintTo(const MagnifiedCase& c, std::ostream* out) {
  *out << "content " << c.content << " at x" << c.magnification;
}

class MagnifiedSpaceTest : public testing::TestWithParam<MagnifiedCase> {};

TEST_P(MagnifiedSpaceTest, EveryContentPixelOfABlockNamesItsPicturePixel) {
  const MagnifiedCase& c = GetParam();
  EXPECT_EQ(ContentToPictureX(c.content + kViewLeft, c.magnification), c.picture);
  EXPECT_EQ(ContentToPictureY(c.content, c.magnification), c.picture);
  // Back to content: the block's first pixel, at or before the one it came from.
  const int blockStart = PictureToContentY(c.picture, c.magnification);
  EXPECT_LE(blockStart, c.content);
  EXPECT_GT(blockStart + c.magnification, c.content);
  EXPECT_EQ(PictureToContentX(c.picture, c.magnification), blockStart + kViewLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, MagnifiedSpaceTest,
    testing::Values(MagnifiedCase{1, 0, 0}, MagnifiedCase{1, 4095, 4095}, MagnifiedCase{1, -1, -1},
                    MagnifiedCase{2, 1, 0}, MagnifiedCase{2, 2, 1}, MagnifiedCase{8, 7, 0},
                    MagnifiedCase{8, 8, 1}, MagnifiedCase{8, 8191, 1023},
                    // Left of or above the view: negative, as mouse positions there are.
                    MagnifiedCase{8, -1, -1}, MagnifiedCase{8, -8, -1}, MagnifiedCase{8, -9, -2},
                    MagnifiedCase{32, 131071, 4095}, MagnifiedCase{32, 131040, 4095},
                    MagnifiedCase{32, 131039, 4094}));

struct WheelCase {
  int angle;
  int pixels;
  int scroll;
};

void PrintTo(const WheelCase& c, std::ostream* out) {
  *out << "angle " << c.angle << ", pixels " << c.pixels;
}

class WheelScrollTest : public testing::TestWithParam<WheelCase> {};

TEST_P(WheelScrollTest, IsThreeRowsOfFortyANotchOrTheTouchpadsOwnPixels) {
  const WheelCase& c = GetParam();
  EXPECT_EQ(WheelScrollPixels(c.angle, c.pixels), c.scroll);
}

INSTANTIATE_TEST_SUITE_P(Turns, WheelScrollTest,
                         testing::Values(WheelCase{120, 0, 120}, WheelCase{-120, 0, -120},
                                         WheelCase{240, 0, 240}, WheelCase{0, 0, 0},
                                         // A fine wheel's eighth of a notch.
                                         WheelCase{15, 0, 15}, WheelCase{-15, 0, -15},
                                         // Pixels win over the angle that comes with them.
                                         WheelCase{120, 7, 7}, WheelCase{24, -3, -3},
                                         WheelCase{0, 1, 1}));

struct AnchorCase {
  int position;
  int viewStart;
  int pointerInView;
  int oldSide;
  int newSide;
  int anchored;
};

void PrintTo(const AnchorCase& c, std::ostream* out) {
  *out << "pointer " << c.pointerInView << " from " << c.oldSide << " to " << c.newSide
       << " scrolled to " << c.position;
}

class AnchoredScrollTest : public testing::TestWithParam<AnchorCase> {};

TEST_P(AnchoredScrollTest, KeepsThePointUnderThePointerInPlace) {
  const AnchorCase& c = GetParam();
  const int anchored =
      AnchoredScrollPosition(c.position, c.viewStart, c.pointerInView, c.oldSide, c.newSide);
  EXPECT_EQ(anchored, c.anchored);
  // The pointer's place in the client area stays.
  const auto newPointer = static_cast<int>(std::int64_t{c.pointerInView} * c.newSide / c.oldSide);
  EXPECT_EQ(c.viewStart + newPointer - anchored, c.viewStart + c.pointerInView - c.position);
}

INSTANTIATE_TEST_SUITE_P(
    Zooms, AnchoredScrollTest,
    testing::Values(
        // Picture pixel 300 of the cube (view 300 at 100 %) in at 200 %: view 600.
        AnchorCase{0, 136, 300, 4096, 8192, 300},
        // The same from a scrolled view: the pointer 136 + 300 - 400 = 36 pixels in.
        AnchorCase{400, 136, 300, 4096, 8192, 700},
        // Out again from 3200 to 1600 %: the last view pixel of pixel 4095's block, 1207
        // pixels into the client area, becomes view pixel 65535.
        AnchorCase{130000, 136, 131071, 131072, 65536, 136 + 65535 - 1207},
        // Vertically (the view starts at the top).
        AnchorCase{0, 0, 100, 4096, 32768, 700},
        // Down to 75 %: the fraction of the side, truncated; the scroll bar clamps what
        // lies before its range.
        AnchorCase{0, 136, 1001, 4096, 3072, 136 + 750 - 1137}));

TEST(AnchoredScroll, AMagnifiedStepKeepsThePicturePixelUnderThePointer) {
  // Every pointer place of a few blocks, through every step in and out.
  for (int from : kMagnifications) {
    for (int to : {1, 2, 4, 8, 16, 32}) {
      for (int pointer = 1000 * from; pointer < 1000 * from + 3 * from; ++pointer) {
        const int position = 500;
        const int anchored =
            AnchoredScrollPosition(position, kViewLeft, pointer, 4096 * from, 4096 * to);
        const int pointerInClient = kViewLeft + pointer - position;
        const int newPointer = anchored + pointerInClient;
        ASSERT_EQ(ContentToPictureX(newPointer, to), ContentToPictureX(pointer + kViewLeft, from))
            << "x" << from << " to x" << to << ", pointer " << pointer;
      }
    }
  }
}

struct MagnifiedFrameCase {
  int magnification;
  int horz, vert;
  ViewFrame frame;
};

void PrintTo(const MagnifiedFrameCase& c, std::ostream* out) {
  *out << "x" << c.magnification << " scrolled to " << c.horz << "," << c.vert;
}

class MagnifiedFrameTest : public testing::TestWithParam<MagnifiedFrameCase> {};

TEST_P(MagnifiedFrameTest, CoversThePicturePixelsTheWindowShows) {
  const MagnifiedFrameCase& c = GetParam();
  EXPECT_EQ(FrameOverShownPart(c.horz, c.vert, 728, 745, CubeThumbLayout(), c.magnification),
            c.frame);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, MagnifiedFrameTest,
    testing::Values(
        // 100 % as before: 72 x 74 thumbnail pixels.
        MagnifiedFrameCase{1, 1136, 500, {136, 87, 72, 74}},
        // 200 %: half the picture pixels; column (1136 - 136) / 2 = 500, row 250.
        MagnifiedFrameCase{2, 1136, 500, {50 + 18, 25 + 18, 36, 37}},
        // 800 %: 91 x 93 picture pixels, 9 x 9 thumbnail pixels, from pixel 1000, 1000.
        MagnifiedFrameCase{8, 136 + 8000, 8000, {100 + 4, 100 + 4, 9, 9}},
        // 3200 %: 22 x 23 picture pixels, 2 x 2 thumbnail pixels at the far corner.
        MagnifiedFrameCase{32, 136 + 130000, 130000, {406 + 1, 406 + 1, 2, 2}}));

TEST(MagnifiedFrame, APressCentresAFrameOfThePicturePixelsShown) {
  EXPECT_EQ(FrameCentredOn(100, 50, 728, 745, CubeThumbLayout(), 8), (ViewFrame{100, 50, 9, 9}));
  EXPECT_EQ(FrameCentredOn(100, 50, 728, 745, CubeThumbLayout(), 1), (ViewFrame{100, 50, 72, 74}));
}

TEST(ThumbnailSide, IsTheCubeOverTheThumbnailFactor) {
  EXPECT_EQ(kThumbSide, 409);
  EXPECT_EQ(CubeThumbLayout().ToThumb(kCubeSide - 1), 409);
  EXPECT_EQ(CubeThumbLayout().ToPicture(kThumbSide), 4090);
}

}  // namespace
