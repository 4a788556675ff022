#include "engine/ShadeSet.h"

#include "engine/SystemColours.h"
#include "tests/support/IndependentColourMaths.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <set>
#include <vector>

namespace {

struct BandCase {
  independent::Rgb target;
  int start;
  int end;
};

void PrintTo(const BandCase& c, std::ostream* out) {
  *out << "target (" << c.target.red << ", " << c.target.green << ", " << c.target.blue
       << "), percentages " << c.start << ".." << c.end;
}

class ShadeSetTable : public testing::TestWithParam<BandCase> {};

TEST_P(ShadeSetTable, HoldsExactlyTheShadesOfTheBand) {
  const BandCase& c = GetParam();
  const ShadeSet shades(
      ShadeBand{ColourValue::FromChannels(c.target.red, c.target.green, c.target.blue),
                static_cast<std::uint8_t>(c.start), static_cast<std::uint8_t>(c.end)});
  const std::set<std::uint32_t> expected = independent::Shades(c.target, c.start, c.end);
  std::vector<bool> member(std::size_t{1} << 24);
  for (const std::uint32_t packed : expected) {
    member[packed] = true;
  }
  for (int red = 0; red < 256; ++red) {
    for (int green = 0; green < 256; ++green) {
      for (int blue = 0; blue < 256; ++blue) {
        const std::uint32_t packed = independent::Packed({red, green, blue});
        const auto b = static_cast<std::uint8_t>(blue);
        const auto g = static_cast<std::uint8_t>(green);
        const auto r = static_cast<std::uint8_t>(red);
        ASSERT_EQ(shades.Contains(b, g, r), member[packed])
            << "colour (" << red << ", " << green << ", " << blue << ")";
        // The packed form is the pixel's bytes read as a word; its top byte is ignored.
        const std::uint32_t word = 0xA5000000u | static_cast<std::uint32_t>(r) << 16 |
                                   static_cast<std::uint32_t>(g) << 8 | b;
        ASSERT_EQ(shades.ContainsPacked(word), member[packed])
            << "packed colour (" << red << ", " << green << ", " << blue << ")";
      }
    }
  }
  EXPECT_EQ(shades.Empty(), expected.empty());
}

INSTANTIATE_TEST_SUITE_P(Bands, ShadeSetTable,
                         testing::Values(BandCase{{200, 100, 50}, 0, 100},
                                         BandCase{{200, 100, 50}, 0, 255},
                                         BandCase{{0, 0, 0}, 0, 100}, BandCase{{255, 0, 0}, 0, 0},
                                         BandCase{{12, 250, 99}, 180, 181},
                                         BandCase{{12, 250, 99}, 50, 10}));

TEST(ShadeSet, ResolvesASystemColourTarget) {
  const ColourValue face = DefaultSystemColour(15);
  const ShadeSet shades(ShadeBand{clBtnFace, 0, 0});
  EXPECT_TRUE(shades.Contains(face.Blue(), face.Green(), face.Red()));
  EXPECT_FALSE(shades.Contains(0x0F, 0, 0));
}

}  // namespace
