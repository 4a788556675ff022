#include "engine/CubeGenerator.h"

#include "tests/engine/CpuAffinity.h"
#include "tests/support/BufferRaster.h"
#include "tests/support/ColourValuePrinter.h"
#include "tests/support/IndependentColourMaths.h"
#include "tests/support/TestRasters.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

constexpr int kColours = 1 << 24;

using Generator = void (*)(RasterRows&, const ProgressCallback&);

struct GeneratorCase {
  const char* name;
  Generator generate;
};

void PrintTo(const GeneratorCase& c, std::ostream* out) {
  *out << c.name;
}

void IgnoreProgress(std::int32_t /*count*/) {}

class EveryGenerator : public testing::TestWithParam<GeneratorCase> {};

TEST_P(EveryGenerator, PutsEveryColourWhereTheTileLayoutSays) {
  BufferRaster raster(kCubeSide, kCubeSide);
  FillRandomly(raster, 1);
  GetParam().generate(raster, IgnoreProgress);
  for (int red = 0; red < 256; ++red) {
    for (int green = 0; green < 256; ++green) {
      for (int blue = 0; blue < 256; ++blue) {
        const independent::CubePosition at = independent::CubePositionOf({red, green, blue});
        const std::uint8_t* pixel = PixelOf(raster, at.x, at.y);
        if (pixel[0] != blue || pixel[1] != green || pixel[2] != red) {
          FAIL() << "colour (" << red << ", " << green << ", " << blue << ") is not at (" << at.x
                 << ", " << at.y << ")";
        }
      }
    }
  }
}

TEST_P(EveryGenerator, WritesNoColourTwice) {
  BufferRaster raster(kCubeSide, kCubeSide);
  GetParam().generate(raster, IgnoreProgress);
  std::vector<bool> seen(kColours);
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) {
      const std::uint8_t* pixel = PixelOf(raster, x, y);
      const auto colour = static_cast<std::size_t>(pixel[0] | pixel[1] << 8 | pixel[2] << 16);
      ASSERT_FALSE(seen[colour]) << "second time at (" << x << ", " << y << ")";
      seen[colour] = true;
    }
  }
}

TEST_P(EveryGenerator, ReportsEachRowOf256PixelsOnTheCallingThread) {
  BufferRaster raster(kCubeSide, kCubeSide);
  std::vector<std::int32_t> counts;
  bool elsewhere = false;
  const std::thread::id caller = std::this_thread::get_id();
  GetParam().generate(raster, [&](std::int32_t count) {
    counts.push_back(count);
    elsewhere = elsewhere || std::this_thread::get_id() != caller;
  });
  ASSERT_EQ(counts.size(), 65536u);
  for (std::size_t i = 0; i < counts.size(); ++i) {
    ASSERT_EQ(counts[i], 256 * static_cast<std::int32_t>(i + 1)) << "call " << i;
  }
  EXPECT_FALSE(elsewhere);
}

TEST_P(EveryGenerator, RefusesASmallerRasterAndWritesNothing) {
  struct Size {
    int width;
    int height;
    const char* message;
  };
  for (const Size size :
       {Size{4095, 4096,
             "The colour cube needs a raster of at least 4096 x 4096 pixels, got 4095 x 4096"},
        Size{4096, 4095,
             "The colour cube needs a raster of at least 4096 x 4096 pixels, got 4096 x 4095"},
        Size{0, 0, "The colour cube needs a raster of at least 4096 x 4096 pixels, got 0 x 0"}}) {
    BufferRaster raster(size.width, size.height);
    FillRandomly(raster, 2);
    const BufferRaster before = raster;
    int calls = 0;
    try {
      GetParam().generate(raster, [&calls](std::int32_t) { ++calls; });
      ADD_FAILURE() << "generated into " << size.width << " x " << size.height;
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), size.message);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(FirstDifference(raster, before), "");
  }
}

TEST_P(EveryGenerator, LeavesEverythingOutsideTheCubeOfALargerRaster) {
  BufferRaster cube(kCubeSide, kCubeSide);
  GetParam().generate(cube, IgnoreProgress);
  BufferRaster raster(kCubeSide + 3, kCubeSide + 2);
  FillRandomly(raster, 3);
  const BufferRaster before = raster;
  GetParam().generate(raster, IgnoreProgress);
  const std::size_t cubeRowBytes = 3 * static_cast<std::size_t>(kCubeSide);
  for (int y = 0; y < raster.Height(); ++y) {
    const std::uint8_t* row = raster.ScanLine(y);
    const std::uint8_t* old = before.ScanLine(y);
    const std::size_t cubeBytes = y < kCubeSide ? cubeRowBytes : 0;
    if (cubeBytes > 0) {
      ASSERT_EQ(std::memcmp(row, cube.ScanLine(y), cubeBytes), 0) << "cube part of row " << y;
    }
    ASSERT_EQ(std::memcmp(row + cubeBytes, old + cubeBytes, raster.Stride() - cubeBytes), 0)
        << "outside the cube in row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Generators, EveryGenerator,
                         testing::Values(GeneratorCase{"GenerateCube", GenerateCube},
                                         GeneratorCase{"GenerateCubeReference",
                                                       GenerateCubeReference}),
                         [](const testing::TestParamInfo<GeneratorCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(CubeGenerator, ShippedAndReferenceAgreeByteForByte) {
  BufferRaster shipped(kCubeSide, kCubeSide);
  BufferRaster reference(kCubeSide, kCubeSide);
  // Different leftovers: a byte either generator skips would show.
  FillRandomly(shipped, 4);
  FillRandomly(reference, 5);
  GenerateCube(shipped, IgnoreProgress);
  GenerateCubeReference(reference, IgnoreProgress);
  EXPECT_EQ(FirstDifference(shipped, reference), "");

  // Alone on one processor, and on two, the calling thread does all or half the work.
  for (const int cpus : {1, 2}) {
    if (cpus > OnlyFirstCpus::Allowed()) {
      continue;
    }
    SCOPED_TRACE(testing::Message() << cpus << " processors");
    const OnlyFirstCpus narrowed(cpus);
    BufferRaster few(kCubeSide, kCubeSide);
    FillRandomly(few, 7);
    GenerateCube(few, IgnoreProgress);
    EXPECT_EQ(FirstDifference(few, reference), "");
  }
}

// The shipped generator works on several threads: whenever it reports a count, every row
// the count covers is already complete.
TEST(CubeGenerator, ReportsOnlyRowsAlreadyWritten) {
  BufferRaster reference(kCubeSide, kCubeSide);
  GenerateCubeReference(reference, IgnoreProgress);
  BufferRaster raster(kCubeSide, kCubeSide);
  FillRandomly(raster, 6);
  const std::size_t rowBytes = 3 * static_cast<std::size_t>(kCubeSide);
  int calls = 0;
  GenerateCube(raster, [&](std::int32_t count) {
    // The row holding the count's last pixel, counting the rows from the top.
    const int lastRow = (count - 1) / kCubeSide;
    ASSERT_EQ(std::memcmp(raster.ScanLine(lastRow), reference.ScanLine(lastRow), rowBytes), 0)
        << "row " << lastRow << " reported at count " << count << " before it was written";
    ++calls;
  });
  EXPECT_EQ(calls, 65536);
}

// A failing progress callback ends the generation with its error, after the rows it was told
// about were written.
TEST(CubeGenerator, AThrowingProgressCallbackStopsTheGeneration) {
  BufferRaster reference(kCubeSide, kCubeSide);
  GenerateCubeReference(reference, IgnoreProgress);
  BufferRaster raster(kCubeSide, kCubeSide);
  const auto stopAfterRow199 = [](std::int32_t count) {
    if (count == kCubeSide * 200) {
      throw std::runtime_error("cancelled");
    }
  };
  EXPECT_THROW(GenerateCube(raster, stopAfterRow199), std::runtime_error);
  const std::size_t rowBytes = 3 * static_cast<std::size_t>(kCubeSide);
  for (int y = 0; y < 200; ++y) {
    ASSERT_EQ(std::memcmp(raster.ScanLine(y), reference.ScanLine(y), rowBytes), 0) << "row " << y;
  }
}

}  // namespace
