#include "engine/HslHsv.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Lets GoogleTest show the results in their usual notation.
void PrintTo(const WholeHsl& c, std::ostream* out) {
  *out << "hsl(" << c.hue << ", " << c.saturation << "%, " << c.lightness << "%)";
}

void PrintTo(const WholeHsv& c, std::ostream* out) {
  *out << "hsv(" << c.hue << ", " << c.saturation << "%, " << c.value << "%)";
}

namespace {

struct HslHsvCase {
  std::string what;
  int red;
  int green;
  int blue;
  WholeHsl hsl;
  WholeHsv hsv;
};

void PrintTo(const HslHsvCase& c, std::ostream* out) {
  *out << c.what << ": (" << c.red << ", " << c.green << ", " << c.blue << ") should be hsl("
       << c.hsl.hue << ", " << c.hsl.saturation << "%, " << c.hsl.lightness << "%) and hsv("
       << c.hsv.hue << ", " << c.hsv.saturation << "%, " << c.hsv.value << "%)";
}

// Worked from the exact fractions by hand.
std::vector<HslHsvCase> Cases() {
  return {
      {"black", 0, 0, 0, {0, 0, 0}, {0, 0, 0}},
      {"white", 255, 255, 255, {0, 0, 100}, {0, 0, 100}},
      {"red", 255, 0, 0, {0, 100, 50}, {0, 100, 100}},
      {"green", 0, 255, 0, {120, 100, 50}, {120, 100, 100}},
      {"blue", 0, 0, 255, {240, 100, 50}, {240, 100, 100}},
      {"yellow", 255, 255, 0, {60, 100, 50}, {60, 100, 100}},
      {"cyan", 0, 255, 255, {180, 100, 50}, {180, 100, 100}},
      {"magenta", 255, 0, 255, {300, 100, 50}, {300, 100, 100}},
      {"grey 128: hue 0, 50.2 %", 128, 128, 128, {0, 0, 50}, {0, 0, 50}},
      {"grey 119: 46.7 % rounds up", 119, 119, 119, {0, 0, 47}, {0, 0, 47}},
      {"grey 1", 1, 1, 1, {0, 0, 0}, {0, 0, 0}},
      {"hue 359.06 stays 359", 255, 0, 4, {359, 100, 50}, {359, 100, 100}},
      {"hue 359.76 wraps to 0", 255, 0, 1, {0, 100, 50}, {0, 100, 100}},
      {"hue exactly 359.5 rounds to 360, which is 0", 120, 0, 1, {0, 100, 24}, {0, 100, 47}},
      {"hue exactly 0.5 rounds up", 120, 1, 0, {1, 100, 24}, {1, 100, 47}},
      {"hue exactly 120.5 rounds up", 0, 120, 1, {121, 100, 24}, {121, 100, 47}},
      {"hsv saturation exactly 0.5 % rounds up", 200, 199, 199, {0, 1, 78}, {0, 1, 78}},
      {"hsl saturation exactly 2.5 % rounds up", 41, 39, 39, {0, 3, 16}, {0, 5, 16}},
      {"hsv saturation exactly 12.5 % rounds up", 8, 7, 7, {0, 7, 3}, {0, 13, 3}},
      {"a colour between", 200, 100, 50, {20, 60, 49}, {20, 75, 78}},
      {"a colour between", 51, 102, 153, {210, 50, 40}, {210, 67, 60}},
  };
}

class HslHsvTable : public testing::TestWithParam<HslHsvCase> {};

TEST_P(HslHsvTable, GivesTheWorkedValues) {
  const HslHsvCase& c = GetParam();
  const ColourValue colour = ColourValue::FromChannels(c.red, c.green, c.blue);
  EXPECT_EQ(HslOf(colour), c.hsl);
  EXPECT_EQ(HsvOf(colour), c.hsv);
}

TEST_P(HslHsvTable, IgnoresTheTopByte) {
  const HslHsvCase& c = GetParam();
  const ColourValue colour(ColourValue::FromChannels(c.red, c.green, c.blue).Raw() | 0x8F000000u);
  EXPECT_EQ(HslOf(colour), c.hsl);
  EXPECT_EQ(HsvOf(colour), c.hsv);
}

INSTANTIATE_TEST_SUITE_P(Worked, HslHsvTable, testing::ValuesIn(Cases()));

TEST(HslHsv, StaysInRangeForEveryColourAndGreysHaveNoHue) {
  for (int red = 0; red < 256; ++red) {
    for (int green = 0; green < 256; ++green) {
      for (int blue = 0; blue < 256; ++blue) {
        const ColourValue colour = ColourValue::FromChannels(red, green, blue);
        const WholeHsl hsl = HslOf(colour);
        const WholeHsv hsv = HsvOf(colour);
        const bool inRange = hsl.hue >= 0 && hsl.hue <= 359 && hsl.saturation >= 0 &&
                             hsl.saturation <= 100 && hsl.lightness >= 0 && hsl.lightness <= 100 &&
                             hsv.hue == hsl.hue && hsv.saturation >= 0 && hsv.saturation <= 100 &&
                             hsv.value >= 0 && hsv.value <= 100;
        const bool grey = red == green && green == blue;
        const bool greyHasNoHue =
            !grey || (hsl.hue == 0 && hsl.saturation == 0 && hsv.saturation == 0);
        if (!inRange || !greyHasNoHue) {
          FAIL() << "(" << red << ", " << green << ", " << blue << ") gives hsl(" << hsl.hue << ", "
                 << hsl.saturation << "%, " << hsl.lightness << "%), hsv(" << hsv.hue << ", "
                 << hsv.saturation << "%, " << hsv.value << "%)";
        }
      }
    }
  }
}

}  // namespace
