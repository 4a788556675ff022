#include "engine/ShadeBandScan.h"

#include "engine/CubeGenerator.h"
#include "tests/support/BufferRaster.h"
#include "tests/support/IndependentColourMaths.h"
#include "tests/support/ProgressLog.h"
#include "tests/support/RowRange.h"
#include "tests/support/TestRasters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace {

using independent::Rgb;

// The reference scan is slow on large pictures; horizontal slices on every core keep it bearable.
void ScanReferenceInSlices(BufferRaster& raster, const ShadeBand& band) {
  ForEachSlice(raster.Height(), [&raster, &band](int first, int rowCount) {
    RowRange rows(raster, first, rowCount);
    ScanShadeBandReference(rows, band, [](std::int32_t) {});
  });
}

ShadeBand BandOf(Rgb target, int start, int end) {
  return {ColourValue::FromChannels(target.red, target.green, target.blue),
          static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(end)};
}

// What the scan must leave: every pixel whose colour is a shade turned white, nothing else.
BufferRaster ExpectedScan(const BufferRaster& picture, const std::set<std::uint32_t>& shades) {
  std::vector<bool> isShade(std::size_t{1} << 24);
  for (const std::uint32_t packed : shades) {
    isShade[packed] = true;
  }
  BufferRaster expected = picture;
  for (int y = 0; y < expected.Height(); ++y) {
    for (int x = 0; x < expected.Width(); ++x) {
      std::uint8_t* pixel = PixelOf(expected, x, y);
      if (isShade[independent::Packed({pixel[2], pixel[1], pixel[0]})]) {
        std::fill(pixel, pixel + 3, std::uint8_t{255});
      }
    }
  }
  return expected;
}

std::vector<std::pair<int, int>> ChangedPixels(const BufferRaster& before,
                                               const BufferRaster& after) {
  std::vector<std::pair<int, int>> changed;
  for (int y = 0; y < before.Height(); ++y) {
    for (int x = 0; x < before.Width(); ++x) {
      const std::uint8_t* old = PixelOf(before, x, y);
      if (!std::equal(old, old + 3, PixelOf(after, x, y))) {
        changed.emplace_back(x, y);
      }
    }
  }
  return changed;
}

struct CubeScanCase {
  Rgb target;
  int start;
  int end;
};

void PrintTo(const CubeScanCase& c, std::ostream* out) {
  *out << "target (" << c.target.red << ", " << c.target.green << ", " << c.target.blue
       << "), percentages " << c.start << ".." << c.end;
}

class ScanOfTheCube : public testing::TestWithParam<CubeScanCase> {};

TEST_P(ScanOfTheCube, WhitensEachShadeOnceAsTheReferenceDoes) {
  const CubeScanCase& c = GetParam();
  const ShadeBand band = BandOf(c.target, c.start, c.end);
  BufferRaster shipped = GeneratedCube();
  ProgressLog progress;
  ScanShadeBand(shipped, band, progress.Callback());
  BufferRaster reference = GeneratedCube();
  ScanReferenceInSlices(reference, band);

  EXPECT_EQ(FirstDifference(shipped, reference), "");
  std::set<std::uint32_t> shades = independent::Shades(c.target, c.start, c.end);
  EXPECT_EQ(FirstDifference(shipped, ExpectedScan(GeneratedCube(), shades)), "");
  // Each colour is in the cube once; white is already white.
  shades.erase(independent::Packed({255, 255, 255}));
  EXPECT_EQ(ChangedPixels(GeneratedCube(), shipped).size(), shades.size());
  EXPECT_EQ(progress.Counts(), CountsPerRow(kCubeSide, kCubeSide));
  EXPECT_FALSE(progress.OffCaller());
}

INSTANTIATE_TEST_SUITE_P(
    Bands, ScanOfTheCube,
    testing::Values(CubeScanCase{{0, 0, 0}, 0, 100},        // the greys up to white
                    CubeScanCase{{200, 100, 50}, 0, 255},   // every percentage, wrapping
                    CubeScanCase{{200, 100, 50}, 0, 0},     // the target itself
                    CubeScanCase{{0, 255, 10}, 195, 205},   // only wrapped shades
                    CubeScanCase{{128, 128, 128}, 50, 10},  // end below start: nothing
                    CubeScanCase{{10, 20, 30}, 250, 4}));   // 250..260 typed: nothing

TEST(ScanShadeBand, WhitensTheLandmarksOfTheCube) {
  struct Landmark {
    Rgb target;
    std::pair<int, int> at;
  };
  // Pure red opens the last tile; (15, 0, 255) sits in the picture's last column.
  for (const Landmark& landmark :
       {Landmark{{255, 0, 0}, {3840, 3840}}, Landmark{{15, 0, 255}, {4095, 0}}}) {
    BufferRaster scanned = GeneratedCube();
    ScanShadeBand(scanned, BandOf(landmark.target, 0, 0), [](std::int32_t) {});
    EXPECT_EQ(ChangedPixels(GeneratedCube(), scanned),
              (std::vector<std::pair<int, int>>{landmark.at}));
  }
}

TEST(ScanShadeBand, KeepsTheRowsReportedBeforeTheProgressCallbackThrew) {
  const ShadeBand band = BandOf({200, 100, 50}, 0, 255);
  BufferRaster scanned = GeneratedCube();
  const auto stopAfterRow199 = [](std::int32_t count) {
    if (count == kCubeSide * 200) {
      throw std::runtime_error("cancelled");
    }
  };
  EXPECT_THROW(ScanShadeBand(scanned, band, stopAfterRow199), std::runtime_error);
  const BufferRaster expected =
      ExpectedScan(GeneratedCube(), independent::Shades({200, 100, 50}, 0, 255));
  const std::ptrdiff_t rowBytes = 3 * std::ptrdiff_t{kCubeSide};
  int rowsWithShades = 0;
  for (int y = 0; y < 200; ++y) {
    ASSERT_TRUE(
        std::equal(scanned.ScanLine(y), scanned.ScanLine(y) + rowBytes, expected.ScanLine(y)))
        << "row " << y;
    if (!std::equal(GeneratedCube().ScanLine(y), GeneratedCube().ScanLine(y) + rowBytes,
                    expected.ScanLine(y))) {
      ++rowsWithShades;
    }
  }
  EXPECT_GT(rowsWithShades, 0) << "the rows checked hold no shade";
}

struct PictureCase {
  int width;
  int height;
  Rgb target;
  int start;
  int end;
};

void PrintTo(const PictureCase& c, std::ostream* out) {
  *out << c.width << " x " << c.height << ", target (" << c.target.red << ", " << c.target.green
       << ", " << c.target.blue << "), percentages " << c.start << ".." << c.end;
}

// Seeded random colours, every third pixel replaced by a shade of the band (never white, so
// that each one visibly turns white).
BufferRaster RandomPictureWithShades(int width, int height, const std::set<std::uint32_t>& shades,
                                     std::uint32_t seed) {
  BufferRaster picture(width, height);
  FillRandomly(picture, seed);
  std::vector<std::uint32_t> planted(shades.begin(), shades.end());
  std::erase(planted, independent::Packed({255, 255, 255}));
  if (planted.empty()) {
    return picture;
  }
  std::mt19937 random(seed);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if ((y * width + x) % 3 == 0) {
        const std::uint32_t shade = planted[random() % planted.size()];
        std::uint8_t* pixel = PixelOf(picture, x, y);
        pixel[0] = static_cast<std::uint8_t>(shade >> 16);
        pixel[1] = static_cast<std::uint8_t>(shade >> 8);
        pixel[2] = static_cast<std::uint8_t>(shade);
      }
    }
  }
  return picture;
}

class ScanOfAPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(ScanOfAPicture, AgreesWithTheReferenceRowByRow) {
  const PictureCase& c = GetParam();
  const ShadeBand band = BandOf(c.target, c.start, c.end);
  const std::set<std::uint32_t> shades = independent::Shades(c.target, c.start, c.end);
  const BufferRaster picture = RandomPictureWithShades(
      c.width, c.height, shades, static_cast<std::uint32_t>(c.width * 1000 + c.height));

  BufferRaster shipped = picture;
  ProgressLog shippedProgress;
  ScanShadeBand(shipped, band, shippedProgress.Callback());
  BufferRaster reference = picture;
  ProgressLog referenceProgress;
  ScanShadeBandReference(reference, band, referenceProgress.Callback());

  EXPECT_EQ(shipped.Bytes(), reference.Bytes()) << FirstDifference(shipped, reference);
  EXPECT_EQ(FirstDifference(shipped, ExpectedScan(picture, shades)), "");
  // Padding bytes are no pixels.
  EXPECT_EQ(shipped.Bytes(), ExpectedScan(picture, shades).Bytes());
  const std::vector<std::int32_t> counts = CountsPerRow(c.width, c.height);
  EXPECT_EQ(shippedProgress.Counts(), counts);
  EXPECT_EQ(referenceProgress.Counts(), counts);
  if (!shades.empty() && c.width * c.height > 0) {
    EXPECT_FALSE(ChangedPixels(picture, shipped).empty()) << "no shade was planted";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ScanOfAPicture,
    testing::Values(
        PictureCase{1, 1, {200, 100, 50}, 0, 100}, PictureCase{2, 3, {200, 100, 50}, 0, 255},
        PictureCase{3, 5, {0, 0, 0}, 0, 100}, PictureCase{4, 4, {255, 128, 1}, 40, 60},
        PictureCase{5, 7, {12, 250, 99}, 180, 220}, PictureCase{37, 23, {200, 100, 50}, 0, 100},
        PictureCase{64, 1, {77, 77, 200}, 0, 255}, PictureCase{1, 64, {77, 77, 200}, 0, 255},
        PictureCase{9, 9, {200, 100, 50}, 50, 10}, PictureCase{9, 9, {200, 100, 50}, 250, 4},
        PictureCase{0, 5, {200, 100, 50}, 0, 100}, PictureCase{5, 0, {200, 100, 50}, 0, 100},
        PictureCase{0, 0, {200, 100, 50}, 0, 100}));

// Large enough to be split over the cores.
TEST(ScanShadeBand, AgreesWithTheReferenceOnALargeRandomPicture) {
  const Rgb target{90, 180, 30};
  const ShadeBand band = BandOf(target, 0, 100);
  const std::set<std::uint32_t> shades = independent::Shades(target, 0, 100);
  const BufferRaster picture = RandomPictureWithShades(2047, 1100, shades, 7);

  BufferRaster shipped = picture;
  ProgressLog progress;
  ScanShadeBand(shipped, band, progress.Callback());
  BufferRaster reference = picture;
  ScanReferenceInSlices(reference, band);

  EXPECT_EQ(FirstDifference(shipped, reference), "");
  EXPECT_EQ(shipped.Bytes(), ExpectedScan(picture, shades).Bytes());
  EXPECT_EQ(progress.Counts(), CountsPerRow(2047, 1100));
  EXPECT_FALSE(progress.OffCaller());
}

}  // namespace
