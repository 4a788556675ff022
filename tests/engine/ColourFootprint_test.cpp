#include "engine/ColourFootprint.h"

#include "engine/CubeGenerator.h"
#include "engine/DistinctColours.h"
#include "tests/support/BufferRaster.h"
#include "tests/support/IndependentColourMaths.h"
#include "tests/support/TestRasters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

void IgnoreProgress(std::int32_t) {}

BufferRaster FastFootprint(BufferRaster& picture) {
  BufferRaster cube(kCubeSide, kCubeSide);
  PaintColourFootprint(DistinctColours(picture), cube, IgnoreProgress);
  return cube;
}

BufferRaster ReferenceFootprint(BufferRaster& picture) {
  BufferRaster cube(kCubeSide, kCubeSide);
  PaintColourFootprintReference(picture, cube, IgnoreProgress);
  return cube;
}

TEST(ColourFootprint, OfTheCubeIsTheCube) {
  BufferRaster cube = GeneratedCube();
  EXPECT_EQ(FirstDifference(FastFootprint(cube), GeneratedCube()), "");
  EXPECT_EQ(FirstDifference(ReferenceFootprint(cube), GeneratedCube()), "");
}

TEST(ColourFootprint, AgreesWithTheReferenceOnARandomPicture) {
  BufferRaster picture(1500, 1000);
  FillRandomly(picture, 77);
  EXPECT_EQ(FirstDifference(FastFootprint(picture), ReferenceFootprint(picture)), "");
}

// Three colours: each stays where the cube holds it, every other pixel is white.
TEST(ColourFootprint, KeepsExactlyThePicturesColoursInTheirPlaces) {
  BufferRaster picture(3, 1);
  const std::vector<independent::Rgb> colours = {{10, 20, 30}, {255, 0, 128}, {0, 0, 0}};
  for (int x = 0; x < 3; ++x) {
    std::uint8_t* pixel = PixelOf(picture, x, 0);
    pixel[0] = static_cast<std::uint8_t>(colours[static_cast<std::size_t>(x)].blue);
    pixel[1] = static_cast<std::uint8_t>(colours[static_cast<std::size_t>(x)].green);
    pixel[2] = static_cast<std::uint8_t>(colours[static_cast<std::size_t>(x)].red);
  }
  BufferRaster expected(kCubeSide, kCubeSide);
  for (int y = 0; y < kCubeSide; ++y) {
    std::fill(expected.ScanLine(y), expected.ScanLine(y) + 3 * kCubeSide, std::uint8_t{255});
  }
  for (const independent::Rgb& colour : colours) {
    const independent::CubePosition at = independent::CubePositionOf(colour);
    std::uint8_t* pixel = PixelOf(expected, at.x, at.y);
    pixel[0] = static_cast<std::uint8_t>(colour.blue);
    pixel[1] = static_cast<std::uint8_t>(colour.green);
    pixel[2] = static_cast<std::uint8_t>(colour.red);
  }
  EXPECT_EQ(FirstDifference(FastFootprint(picture), expected), "");
}

TEST(ColourFootprint, ReportsEachRowOnTheCallingThread) {
  BufferRaster cube(kCubeSide, kCubeSide);
  std::vector<std::int32_t> counts;
  const std::thread::id caller = std::this_thread::get_id();
  bool offCaller = false;
  PaintColourFootprint(ColourSet(), cube, [&](std::int32_t count) {
    counts.push_back(count);
    offCaller = offCaller || std::this_thread::get_id() != caller;
  });
  ASSERT_EQ(counts.size(), std::size_t{kCubeSide});
  for (std::size_t y = 0; y < counts.size(); ++y) {
    ASSERT_EQ(counts[y], kCubeSide * static_cast<std::int32_t>(y + 1));
  }
  EXPECT_FALSE(offCaller);
}

TEST(ColourFootprint, RefusesARasterSmallerThanTheCube) {
  BufferRaster small(kCubeSide, kCubeSide - 1);
  BufferRaster picture(1, 1);
  for (const bool reference : {false, true}) {
    try {
      if (reference) {
        PaintColourFootprintReference(picture, small, IgnoreProgress);
      } else {
        PaintColourFootprint(ColourSet(), small, IgnoreProgress);
      }
      ADD_FAILURE() << "painted into a raster too small";
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(),
                   "The colour cube needs a raster of at least 4096 x 4096 pixels, got 4096 x "
                   "4095");
    }
  }
  EXPECT_EQ(small.Bytes(), BufferRaster(kCubeSide, kCubeSide - 1).Bytes());
}

}  // namespace
