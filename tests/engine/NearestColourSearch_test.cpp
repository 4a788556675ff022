#include "engine/NearestColourSearch.h"

#include "engine/CubeGenerator.h"
#include "engine/OkLab.h"
#include "tests/support/BufferRaster.h"
#include "tests/support/ColourValuePrinter.h"
#include "tests/support/IndependentColourMaths.h"
#include "tests/support/TestRasters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Lets GoogleTest show an answer as its position and distance.
void PrintTo(const NearestColour& nearest, std::ostream* out) {
  *out << "(" << nearest.position.x << ", " << nearest.position.y << ") at deltaE "
       << nearest.distance;
}

namespace {

ColourValue Rgb(int red, int green, int blue) {
  return ColourValue::FromChannels(red, green, blue);
}

PixelPosition CubePositionOf(ColourValue colour) {
  const independent::CubePosition at =
      independent::CubePositionOf({colour.Red(), colour.Green(), colour.Blue()});
  return {at.x, at.y};
}

// Colours all over the cube: black and white, greys, primaries, the darkest colours (where
// the cube root is steepest) and colours in between.
const std::vector<ColourValue> kTargets = {
    clBlack,           clWhite,           Rgb(128, 128, 128), Rgb(255, 0, 0),
    Rgb(0, 255, 0),    Rgb(0, 0, 255),    Rgb(1, 0, 0),       Rgb(0, 2, 1),
    Rgb(200, 100, 50), Rgb(12, 200, 99),  Rgb(224, 160, 128), Rgb(64, 3, 250),
    Rgb(255, 254, 1),  Rgb(90, 140, 200),
};

class NearestOnTheCube : public testing::TestWithParam<ColourValue> {};

// The cube holds every colour once: the nearest is the colour itself.
TEST_P(NearestOnTheCube, IsTheColourItself) {
  BufferRaster cube = GeneratedCube();
  const ColourValue target = GetParam();
  EXPECT_EQ(FindNearestColour(cube, target), (NearestColour{CubePositionOf(target), 0.0}));
}

// With the colour painted out, the nearest is a neighbour the search must not prune away.
TEST_P(NearestOnTheCube, WithoutTheColourIsTheReferencesNeighbour) {
  BufferRaster cube = GeneratedCube();
  const ColourValue target = GetParam();
  const PixelPosition at = CubePositionOf(target);
  Paint(cube, at.x, at.y, target == clBlack ? clWhite : clBlack);
  const std::optional<NearestColour> reference = FindNearestColourReference(cube, target);
  ASSERT_TRUE(reference.has_value());
  EXPECT_GT(reference->distance, 0.0);
  EXPECT_EQ(FindNearestColour(cube, target), reference);
}

INSTANTIATE_TEST_SUITE_P(Targets, NearestOnTheCube, testing::ValuesIn(kTargets));

TEST(FindNearestColour, IsTheReferencesOnTheCube) {
  BufferRaster cube = GeneratedCube();
  for (const ColourValue target : {Rgb(200, 100, 50), Rgb(0, 2, 1)}) {
    EXPECT_EQ(FindNearestColour(cube, target), FindNearestColourReference(cube, target));
  }
}

struct PictureCase {
  int width;
  int height;
};

void PrintTo(const PictureCase& c, std::ostream* out) {
  *out << c.width << " x " << c.height;
}

class NearestInARandomPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(NearestInARandomPicture, IsTheReferencesForEveryTarget) {
  const PictureCase& c = GetParam();
  BufferRaster picture(c.width, c.height);
  FillRandomly(picture, static_cast<std::uint32_t>(c.width * 1000 + c.height));
  for (const ColourValue target : kTargets) {
    EXPECT_EQ(FindNearestColour(picture, target), FindNearestColourReference(picture, target))
        << "target " << testing::PrintToString(target);
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, NearestInARandomPicture,
                         testing::Values(PictureCase{1, 1}, PictureCase{2, 3}, PictureCase{5, 7},
                                         PictureCase{37, 23}, PictureCase{64, 1},
                                         PictureCase{1, 64}, PictureCase{2047, 1100}));

// Few colours, each many times: the first pixel of the nearest one in row order wins, even
// where a later row holds it further left.
TEST(FindNearestColour, GivesTheFirstPixelOfTheNearestColourInRowOrder) {
  BufferRaster picture(9, 5);
  const ColourValue far = Rgb(0, 0, 0);
  const ColourValue near = Rgb(250, 10, 10);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 9; ++x) {
      Paint(picture, x, y, far);
    }
  }
  for (const PixelPosition at :
       {PixelPosition{6, 2}, PixelPosition{1, 3}, PixelPosition{8, 2}, PixelPosition{0, 4}}) {
    Paint(picture, at.x, at.y, near);
  }
  const ColourValue red = Rgb(255, 0, 0);
  const NearestColour expected{{6, 2}, DeltaEOk(OkLabOf(near), OkLabOf(red))};
  EXPECT_EQ(FindNearestColour(picture, red), expected);
  EXPECT_EQ(FindNearestColourReference(picture, red), expected);
}

TEST(FindNearestColour, InAPictureOfOneColourIsItsFirstPixel) {
  BufferRaster picture(40, 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      Paint(picture, x, y, Rgb(10, 20, 30));
    }
  }
  const std::optional<NearestColour> nearest = FindNearestColour(picture, Rgb(200, 100, 50));
  ASSERT_TRUE(nearest.has_value());
  EXPECT_EQ(nearest->position, (PixelPosition{0, 0}));
  EXPECT_EQ(nearest, FindNearestColourReference(picture, Rgb(200, 100, 50)));
}

TEST(FindNearestColour, IgnoresTheTopByteOfTheColour) {
  BufferRaster picture(37, 23);
  FillRandomly(picture, 11);
  EXPECT_EQ(FindNearestColour(picture, ColourValue(0x80336699u)),
            FindNearestColour(picture, ColourValue(0x00336699u)));
  EXPECT_EQ(FindNearestColourReference(picture, ColourValue(0x80336699u)),
            FindNearestColour(picture, ColourValue(0x00336699u)));
}

TEST(FindNearestColour, FindsNothingWithoutPixels) {
  for (const PictureCase size : {PictureCase{0, 0}, PictureCase{0, 5}, PictureCase{5, 0}}) {
    BufferRaster empty(size.width, size.height);
    EXPECT_EQ(FindNearestColour(empty, clWhite), std::nullopt);
    EXPECT_EQ(FindNearestColourReference(empty, clWhite), std::nullopt);
  }
}

struct TextCase {
  ColourValue asked;
  double distance;
  std::string text;
};

void PrintTo(const TextCase& c, std::ostream* out) {
  *out << c.distance << " should read \"" << c.text << "\"";
}

class NearestColourTexts : public testing::TestWithParam<TextCase> {};

TEST_P(NearestColourTexts, GiveTheDistanceToFourDecimals) {
  const TextCase& c = GetParam();
  EXPECT_EQ(NearestColourText(c.asked, c.distance), c.text);
}

INSTANTIATE_TEST_SUITE_P(Distances, NearestColourTexts,
                         testing::ValuesIn(std::vector<TextCase>{
                             {Rgb(0x12, 0xAB, 0xEF), 0.0132, "nearest to #12ABEF: deltaE 0.0132"},
                             {clBlack, 0.0, "nearest to #000000: deltaE 0.0000"},
                             {clWhite, 0.01324999, "nearest to #FFFFFF: deltaE 0.0132"},
                             {clWhite, 0.01325001, "nearest to #FFFFFF: deltaE 0.0133"},
                             {clWhite, 0.123456, "nearest to #FFFFFF: deltaE 0.1235"},
                             {clWhite, 0.99999, "nearest to #FFFFFF: deltaE 1.0000"},
                             {ColourValue(0x80010203u), 0.5, "nearest to #030201: deltaE 0.5000"},
                         }));

}  // namespace
