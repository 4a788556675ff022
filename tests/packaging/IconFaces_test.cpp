#include "packaging/icon/IconFaces.h"

#include "engine/ShadeArithmetic.h"
#include "tests/packaging/CubeFaces.h"
#include "tests/support/BufferRaster.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Cell (s, t) of a face: the face's channel at 255, its free channels at 17 s and 17 t.
ColourValue Expected(IconFace face, int s, int t) {
  const int first = 17 * s;
  const int second = 17 * t;
  switch (face) {
    case IconFace::Top:
      return ColourValue::FromChannels(255, first, second);
    case IconFace::Left:
      return DarkenColor(ColourValue::FromChannels(first, 255, second), 15);
    case IconFace::Right:
      return DarkenColor(ColourValue::FromChannels(first, second, 255), 30);
  }
  return {};
}

TEST(IconFaces, EveryCellIsTheCubesColourOfItsChannelsShadedByItsFace) {
  for (const IconFace face : kIconFaces) {
    for (int s = 0; s < kIconCells; ++s) {
      for (int t = 0; t < kIconCells; ++t) {
        ASSERT_EQ(CellColour(face, s, t).Raw(), Expected(face, s, t).Raw())
            << "face " << static_cast<int>(face) << " cell " << s << ", " << t;
      }
    }
  }
}

TEST(IconFaces, TheCornersAreTheCubesCornerColours) {
  EXPECT_EQ(CellColour(IconFace::Top, 0, 0), ColourValue::FromChannels(255, 0, 0));
  EXPECT_EQ(CellColour(IconFace::Top, 15, 0), ColourValue::FromChannels(255, 255, 0));
  EXPECT_EQ(CellColour(IconFace::Top, 0, 15), ColourValue::FromChannels(255, 0, 255));
  EXPECT_EQ(CellColour(IconFace::Top, 15, 15), clWhite);
  // White where the side faces meet the top, shaded: 255 less 15 % and 30 %.
  EXPECT_EQ(CellColour(IconFace::Left, 15, 15), ColourValue::FromChannels(217, 217, 217));
  EXPECT_EQ(CellColour(IconFace::Right, 15, 15), ColourValue::FromChannels(178, 178, 178));
}

TEST(IconFaces, RefusesARasterSmallerThanTheCube) {
  BufferRaster small(kCubeSide, kCubeSide - 1);
  EXPECT_THROW(ReadIconFaces(small), std::invalid_argument);
}

}  // namespace
