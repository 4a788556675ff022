#include "engine/DistinctColours.h"

#include "tests/support/BufferRaster.h"
#include "tests/support/TestRasters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

namespace {

// The picture's colours gathered independently, as packed red + 256 green + 65536 blue.
std::set<std::uint32_t> ColoursOf(const BufferRaster& picture) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint8_t* pixel = PixelOf(picture, x, y);
      colours.insert(static_cast<std::uint32_t>(pixel[2] | pixel[1] << 8 | pixel[0] << 16));
    }
  }
  return colours;
}

TEST(DistinctColours, FindsEveryColourOnceInTheCube) {
  BufferRaster cube = GeneratedCube();
  const ColourSet colours = DistinctColours(cube);
  EXPECT_EQ(colours.Count(), std::int64_t{1} << 24);
  EXPECT_TRUE(colours == DistinctColoursReference(cube));
}

TEST(DistinctColours, AgreesWithTheReferenceOnARandomPicture) {
  BufferRaster picture(4096, 4096);
  FillRandomly(picture, 20261221);
  const ColourSet colours = DistinctColours(picture);
  EXPECT_TRUE(colours == DistinctColoursReference(picture));
  // 2^24 pixels of random colours: about 1 - 1/e of all colours.
  EXPECT_GT(colours.Count(), 10'000'000);
  EXPECT_LT(colours.Count(), 11'000'000);
}

// Small pictures, odd widths (the last pixel of a row is read apart from the others, and rows
// have padding), against an independent count.
TEST(DistinctColours, CountsSmallPicturesAsAnIndependentCount) {
  for (const auto& [width, height] : {std::pair{1, 1}, std::pair{1, 7}, std::pair{5, 3},
                                      std::pair{333, 11}, std::pair{0, 4}, std::pair{4, 0}}) {
    BufferRaster picture(width, height);
    FillRandomly(picture, static_cast<std::uint32_t>(width * 1000 + height));
    const ColourSet colours = DistinctColours(picture);
    const std::set<std::uint32_t> expected = ColoursOf(picture);
    EXPECT_EQ(colours.Count(), static_cast<std::int64_t>(expected.size()))
        << width << " x " << height;
    for (const std::uint32_t packed : expected) {
      EXPECT_TRUE(colours.Contains(ColourValue(packed))) << std::hex << packed;
    }
  }
}

TEST(DistinctColours, CountsRepeatedColoursOnce) {
  BufferRaster picture(64, 64);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      std::uint8_t* pixel = PixelOf(picture, x, y);
      pixel[0] = static_cast<std::uint8_t>(x % 3);
      pixel[2] = static_cast<std::uint8_t>(y % 2 == 0 ? 200 : 0);
    }
  }
  const ColourSet colours = DistinctColours(picture);
  EXPECT_EQ(colours.Count(), 6);
  EXPECT_TRUE(colours.Contains(ColourValue::FromChannels(200, 0, 2)));
  EXPECT_FALSE(colours.Contains(ColourValue::FromChannels(200, 0, 3)));
}

}  // namespace
