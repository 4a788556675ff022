#include "engine/ShadeRowScan.h"

#include "tests/support/IndependentColourMaths.h"
#include "tests/support/TestRasters.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <set>
#include <vector>

namespace {

using independent::Rgb;

ShadeBand BandOf(Rgb target, int start, int end) {
  return {ColourValue::FromChannels(target.red, target.green, target.blue),
          static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(end)};
}

// A row of exactly width pixels and no byte more, so that the sanitizer build sees any read
// or write past its end.
using Row = std::vector<std::uint8_t>;

Row ScannedBy(ShadeRowScan scan, Row row, const ShadeSet& shades) {
  scan(row.data(), static_cast<int>(row.size() / 3), shades);
  return row;
}

class VectorRowScan : public testing::Test {
protected:
  void SetUp() override {
    vector_ = VectorShadeRowScan();
    if (vector_ == nullptr) {
      GTEST_SKIP() << "this processor has no vector kernel";
    }
  }
  ShadeRowScan vector_ = nullptr;
};

struct BandCase {
  Rgb target;
  int start;
  int end;
};

void PrintTo(const BandCase& c, std::ostream* out) {
  *out << "target (" << c.target.red << ", " << c.target.green << ", " << c.target.blue
       << "), percentages " << c.start << ".." << c.end;
}

class VectorRowScanOfTheCube : public VectorRowScan,
                               public testing::WithParamInterface<BandCase> {};

TEST_P(VectorRowScanOfTheCube, LeavesEveryRowAsThePlainKernelDoes) {
  const ShadeSet shades(BandOf(GetParam().target, GetParam().start, GetParam().end));
  const BufferRaster& cube = GeneratedCube();
  const std::size_t rowBytes = 3 * std::size_t{kCubeSide};
  int rowsChanged = 0;
  for (int y = 0; y < kCubeSide; ++y) {
    const Row row(cube.ScanLine(y), cube.ScanLine(y) + rowBytes);
    const Row plain = ScannedBy(WhitenShadesInRowPlain, row, shades);
    ASSERT_EQ(ScannedBy(vector_, row, shades), plain) << "row " << y;
    rowsChanged += plain != row ? 1 : 0;
  }
  EXPECT_GT(rowsChanged, 0) << "no row holds a shade";
}

INSTANTIATE_TEST_SUITE_P(Bands, VectorRowScanOfTheCube,
                         testing::Values(BandCase{{0, 0, 0}, 0, 100},
                                         BandCase{{200, 100, 50}, 0, 255},
                                         BandCase{{0, 255, 10}, 195, 205},
                                         BandCase{{15, 0, 255}, 0, 0}));

// Rows of every width around the kernel's eight-pixel groups, random colours with shades
// planted at every position in turn: first and last of a group, and the row's last pixel.
TEST_F(VectorRowScan, LeavesRowsOfEveryWidthAsThePlainKernelDoes) {
  const Rgb target{200, 100, 50};
  const ShadeSet shades(BandOf(target, 0, 100));
  const std::set<std::uint32_t> planted = independent::Shades(target, 0, 100);
  const std::vector<std::uint32_t> shadeList(planted.begin(), planted.end());
  std::mt19937 random(11);
  for (int width = 0; width <= 40; ++width) {
    for (int at = 0; at < width; ++at) {
      Row row(3 * static_cast<std::size_t>(width));
      for (std::uint8_t& byte : row) {
        byte = static_cast<std::uint8_t>(random());
      }
      const std::uint32_t shade = shadeList[random() % shadeList.size()];
      // Packed holds red in its low byte; a pixel's bytes run blue, green, red.
      row[3 * static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(shade >> 16);
      row[3 * static_cast<std::size_t>(at) + 1] = static_cast<std::uint8_t>(shade >> 8);
      row[3 * static_cast<std::size_t>(at) + 2] = static_cast<std::uint8_t>(shade);
      const Row plain = ScannedBy(WhitenShadesInRowPlain, row, shades);
      ASSERT_EQ(ScannedBy(vector_, row, shades), plain) << "width " << width << ", shade at " << at;
      if (shade != 0xFFFFFFu) {
        ASSERT_NE(plain, row) << "the planted shade stayed";
      }
    }
  }
}

TEST(ShadeRowScan, TheFastestKernelIsTheVectorOneWhereThereIsOne) {
  const ShadeRowScan vector = VectorShadeRowScan();
  EXPECT_EQ(FastestShadeRowScan(), vector != nullptr ? vector : WhitenShadesInRowPlain);
}

}  // namespace
