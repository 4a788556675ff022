#include "engine/ColourSearch.h"

#include "engine/CubeGenerator.h"
#include "tests/support/BufferRaster.h"
#include "tests/support/IndependentColourMaths.h"
#include "tests/support/TestRasters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>

// Lets GoogleTest show a position as a pair.
void PrintTo(const PixelPosition& at, std::ostream* out) {
  *out << "(" << at.x << ", " << at.y << ")";
}

namespace {

ColourValue Rgb(int red, int green, int blue) {
  return ColourValue::FromChannels(red, green, blue);
}

// The first pixel of the colour, found one pixel at a time.
std::optional<PixelPosition> FirstPixelOneByOne(const BufferRaster& raster, ColourValue colour) {
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) {
      const std::uint8_t* pixel = PixelOf(raster, x, y);
      if (pixel[0] == colour.Blue() && pixel[1] == colour.Green() && pixel[2] == colour.Red()) {
        return PixelPosition{x, y};
      }
    }
  }
  return std::nullopt;
}

PixelPosition CubePosition(int red, int green, int blue) {
  const independent::CubePosition at = independent::CubePositionOf({red, green, blue});
  return {at.x, at.y};
}

TEST(ColourSearch, FindsTheCubesCornersWhereTheLayoutPutsThem) {
  BufferRaster cube = GeneratedCube();
  EXPECT_EQ(FindColour(cube, Rgb(0, 0, 0)), (PixelPosition{0, 0}));
  EXPECT_EQ(FindColour(cube, Rgb(15, 0, 255)), (PixelPosition{4095, 0}));
  EXPECT_EQ(FindColour(cube, Rgb(240, 255, 0)), (PixelPosition{0, 4095}));
  EXPECT_EQ(FindColour(cube, Rgb(255, 255, 255)), (PixelPosition{4095, 4095}));
}

TEST(ColourSearch, FindsEveryColourTriedAtItsOnePlaceOnTheCube) {
  BufferRaster cube = GeneratedCube();
  std::mt19937 random(7);
  for (int i = 0; i < 48; ++i) {
    const int red = static_cast<int>(random() % 256);
    const int green = static_cast<int>(random() % 256);
    const int blue = static_cast<int>(random() % 256);
    EXPECT_EQ(FindColour(cube, Rgb(red, green, blue)), CubePosition(red, green, blue))
        << red << ", " << green << ", " << blue;
  }
  EXPECT_EQ(FindColour(cube, Rgb(0x33, 0x66, 0x99)), CubePosition(0x33, 0x66, 0x99));
}

TEST(ColourSearch, FindsNothingOnACubeWithoutTheColour) {
  BufferRaster cube = GeneratedCube();
  Paint(cube, 4095, 4095, clBlack);
  EXPECT_EQ(FindColour(cube, clWhite), std::nullopt);
  EXPECT_EQ(FindColour(cube, clBlack), (PixelPosition{0, 0}));
}

TEST(ColourSearch, IgnoresTheTopByteOfTheColour) {
  BufferRaster cube = GeneratedCube();
  EXPECT_EQ(FindColour(cube, ColourValue(0xFF000000u | Rgb(1, 2, 3).Raw())), CubePosition(1, 2, 3));
}

TEST(ColourSearch, FindsNothingInAnEmptyPicture) {
  BufferRaster none(0, 0);
  EXPECT_EQ(FindColour(none, clBlack), std::nullopt);
  BufferRaster noColumns(0, 5);
  EXPECT_EQ(FindColour(noColumns, clBlack), std::nullopt);
  BufferRaster noRows(5, 0);
  EXPECT_EQ(FindColour(noRows, clBlack), std::nullopt);
}

// Large enough to be searched on several threads.
constexpr int kWideSide = 2048;

TEST(ColourSearch, FindsTheOnlyMatchInTheLastRow) {
  BufferRaster picture(kWideSide, kWideSide);
  Paint(picture, 5, kWideSide - 1, Rgb(9, 8, 7));
  EXPECT_EQ(FindColour(picture, Rgb(9, 8, 7)), (PixelPosition{5, kWideSide - 1}));
}

TEST(ColourSearch, TakesTheEarlierRowOverAnEarlierColumn) {
  BufferRaster picture(kWideSide, kWideSide);
  // The two rows lie in different chunks, and the later chunk may well be searched first.
  Paint(picture, 2, 1900, Rgb(9, 8, 7));
  Paint(picture, 2040, 1500, Rgb(9, 8, 7));
  EXPECT_EQ(FindColour(picture, Rgb(9, 8, 7)), (PixelPosition{2040, 1500}));
}

TEST(ColourSearch, TakesTheLeftmostOfTwoInOneRow) {
  BufferRaster picture(kWideSide, kWideSide);
  Paint(picture, 1700, 1234, Rgb(9, 8, 7));
  Paint(picture, 30, 1234, Rgb(9, 8, 7));
  EXPECT_EQ(FindColour(picture, Rgb(9, 8, 7)), (PixelPosition{30, 1234}));
}

TEST(ColourSearch, TakesTheFirstOfManyInRowOrder) {
  BufferRaster picture(kWideSide, kWideSide);
  for (int y = 700; y < kWideSide; y += 3) {
    Paint(picture, (y * 37) % kWideSide, y, Rgb(9, 8, 7));
  }
  EXPECT_EQ(FindColour(picture, Rgb(9, 8, 7)), (PixelPosition{(700 * 37) % kWideSide, 700}));
}

// The colour's three bytes can stand in a row without being one pixel: blue, green at the end of
// one pixel and red at the start of the next.
TEST(ColourSearch, DoesNotMatchBytesAcrossTwoPixels) {
  for (int width : {2, 16, 17, 40}) {
    BufferRaster picture(width, 3);
    for (int x = 0; x + 1 < width; x += 2) {
      std::uint8_t* pixel = PixelOf(picture, x, 1);
      pixel[1] = 7;  // blue of the colour sought
      pixel[2] = 8;  // green
      pixel[3] = 9;  // red, in the next pixel
    }
    EXPECT_EQ(FindColour(picture, Rgb(9, 8, 7)), std::nullopt) << "width " << width;
    Paint(picture, width - 1, 2, Rgb(9, 8, 7));
    EXPECT_EQ(FindColour(picture, Rgb(9, 8, 7)), (PixelPosition{width - 1, 2}))
        << "width " << width;
  }
}

// Every column of rows of many widths, short rows included, against the one-by-one search.
TEST(ColourSearch, FindsAMatchInEveryColumnOfRowsOfEveryWidth) {
  for (int width = 1; width <= 70; ++width) {
    for (int x = 0; x < width; ++x) {
      BufferRaster picture(width, 2);
      FillRandomly(picture, static_cast<std::uint32_t>(width * 100 + x));
      const ColourValue sought = Rgb(1, 2, 3);
      Paint(picture, x, 1, sought);
      ASSERT_EQ(FindColour(picture, sought), FirstPixelOneByOne(picture, sought))
          << "width " << width << ", column " << x;
    }
  }
}

TEST(ColourSearch, AgreesWithTheOneByOneSearchOnRandomPictures) {
  BufferRaster picture(kWideSide, 1024);
  FillRandomly(picture, 99);
  std::mt19937 random(5);
  // Colours taken from the picture, so most are found; the rest mostly are not.
  for (int i = 0; i < 16; ++i) {
    const std::uint8_t* pixel =
        PixelOf(picture, static_cast<int>(random() % kWideSide), static_cast<int>(random() % 1024));
    const ColourValue present = Rgb(pixel[2], pixel[1], pixel[0]);
    EXPECT_EQ(FindColour(picture, present), FirstPixelOneByOne(picture, present));
    const ColourValue any(random() & 0xFFFFFFu);
    EXPECT_EQ(FindColour(picture, any), FirstPixelOneByOne(picture, any));
  }
}

}  // namespace
