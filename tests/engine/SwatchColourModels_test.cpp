#include "engine/SwatchColourModels.h"

#include "tests/support/ColourValuePrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>

namespace {

struct Channels {
  int red;
  int green;
  int blue;
};

// Within one step of each channel: the inputs are published to a few decimals.
testing::AssertionResult Near(ColourValue actual, Channels expected) {
  if (std::abs(actual.Red() - expected.red) <= 1 &&
      std::abs(actual.Green() - expected.green) <= 1 &&
      std::abs(actual.Blue() - expected.blue) <= 1) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << "got " << testing::PrintToString(actual) << " instead of (" << expected.red << ", "
         << expected.green << ", " << expected.blue << ")";
}

struct LabCase {
  const char* what;
  double lightness;
  double a;
  double b;
  Channels srgb;
};

void PrintTo(const LabCase& c, std::ostream* out) {
  *out << c.what;
}

class D50Lab : public testing::TestWithParam<LabCase> {};

// The D50 L*a*b* of sRGB colours through Bradford's adaptation, as Lindbloom's calculator gives
// them.
TEST_P(D50Lab, GivesThePublishedSrgbColour) {
  const LabCase& c = GetParam();
  EXPECT_TRUE(Near(ColourOfD50Lab(c.lightness, c.a, c.b), c.srgb));
}

INSTANTIATE_TEST_SUITE_P(
    Published, D50Lab,
    testing::Values(LabCase{"white", 100, 0, 0, {255, 255, 255}},
                    LabCase{"black", 0, 0, 0, {0, 0, 0}},
                    LabCase{"grey 128", 53.585, 0, 0, {128, 128, 128}},
                    LabCase{"red", 54.2905, 80.8049, 69.8910, {255, 0, 0}},
                    LabCase{"green", 87.8185, -79.2711, 80.9946, {0, 255, 0}},
                    LabCase{"blue", 29.5683, 68.2874, -112.0297, {0, 0, 255}},
                    LabCase{"lighter than white, clamped", 150, 0, 0, {255, 255, 255}},
                    LabCase{"darker than black, clamped", -20, 0, 0, {0, 0, 0}}));

TEST(HsbModel, FollowsTheHexcone) {
  EXPECT_EQ(ColourOfHsb(0, 1, 1), ColourValue::FromChannels(255, 0, 0));
  EXPECT_EQ(ColourOfHsb(120, 1, 1), ColourValue::FromChannels(0, 255, 0));
  EXPECT_EQ(ColourOfHsb(240, 1, 0.5), ColourValue::FromChannels(0, 0, 128));
  EXPECT_EQ(ColourOfHsb(60, 0.5, 1), ColourValue::FromChannels(255, 255, 128));
  EXPECT_EQ(ColourOfHsb(300, 1, 1), ColourValue::FromChannels(255, 0, 255));
  EXPECT_EQ(ColourOfHsb(-60, 1, 1), ColourValue::FromChannels(255, 0, 255));
  EXPECT_EQ(ColourOfHsb(200, 0, 0.4), ColourValue::FromChannels(102, 102, 102));
}

TEST(NaiveCmyk, TakesEachInkFromItsChannelAndBlackFromAll) {
  EXPECT_EQ(ColourOfNaiveCmyk(0, 1, 1, 0), ColourValue::FromChannels(255, 0, 0));
  EXPECT_EQ(ColourOfNaiveCmyk(0.2, 0.4, 0.6, 0), ColourValue::FromChannels(204, 153, 102));
  EXPECT_EQ(ColourOfNaiveCmyk(0, 0, 0, 0.5), ColourValue::FromChannels(128, 128, 128));
  EXPECT_EQ(ColourOfNaiveCmyk(1, 1, 1, 1), clBlack);
}

TEST(UnitRgb, ClampsAndReadsNotANumberAsNothing) {
  EXPECT_EQ(ColourOfUnitRgb(-3, 2, 0.5), ColourValue::FromChannels(0, 255, 128));
  EXPECT_EQ(ColourOfUnitRgb(std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(), 0),
            ColourValue::FromChannels(0, 255, 0));
  EXPECT_EQ(ColourOfGrey(0.2), ColourValue::FromChannels(51, 51, 51));
}

}  // namespace
