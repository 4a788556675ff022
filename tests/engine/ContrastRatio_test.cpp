#include "engine/ContrastRatio.h"

#include "engine/SrgbTransfer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

ColourValue Rgb(int red, int green, int blue) {
  return ColourValue::FromChannels(red, green, blue);
}

struct PairCase {
  std::string what;
  ColourValue text;
  ColourValue background;
  std::string ratioText;
  ContrastLevel level;
};

void PrintTo(const PairCase& c, std::ostream* out) {
  *out << c.what << " should be " << c.ratioText << " " << ContrastLevelName(c.level);
}

// Published pairs and colours right at the AA and AAA limits.
std::vector<PairCase> Pairs() {
  return {
      {"white on black", clWhite, clBlack, "21.00:1", ContrastLevel::AAA},
      {"black on white", clBlack, clWhite, "21.00:1", ContrastLevel::AAA},
      {"a colour on itself", Rgb(12, 200, 99), Rgb(12, 200, 99), "1.00:1", ContrastLevel::Fails},
      {"#777777 on white shows 4.48 and fails", Rgb(0x77, 0x77, 0x77), clWhite, "4.48:1",
       ContrastLevel::Fails},
      {"#767676 on white, the lightest grey to pass", Rgb(0x76, 0x76, 0x76), clWhite, "4.54:1",
       ContrastLevel::AA},
      {"#777777 on black", Rgb(0x77, 0x77, 0x77), clBlack, "4.69:1", ContrastLevel::AA},
      {"blue on white", Rgb(0, 0, 255), clWhite, "8.59:1", ContrastLevel::AAA},
      {"blue on black", Rgb(0, 0, 255), clBlack, "2.44:1", ContrastLevel::Fails},
      {"red on white", Rgb(255, 0, 0), clWhite, "4.00:1", ContrastLevel::Fails},
      {"red on black", Rgb(255, 0, 0), clBlack, "5.25:1", ContrastLevel::AA},
      {"4.49996 shows 4.50 and still fails AA", Rgb(0, 137, 70), clWhite, "4.50:1",
       ContrastLevel::Fails},
      {"6.99926 shows 7.00 and is only AA", Rgb(0, 80, 202), clWhite, "7.00:1", ContrastLevel::AA},
      {"7.00012 is AAA", Rgb(0, 79, 205), clWhite, "7.00:1", ContrastLevel::AAA},
      {"#595959 on white", Rgb(0x59, 0x59, 0x59), clWhite, "7.00:1", ContrastLevel::AAA},
  };
}

class ContrastPairs : public testing::TestWithParam<PairCase> {};

TEST_P(ContrastPairs, GiveTheKnownRatioAndLevel) {
  const PairCase& c = GetParam();
  const double ratio = ContrastRatio(c.text, c.background);
  EXPECT_EQ(ContrastRatioText(ratio), c.ratioText) << ratio;
  EXPECT_EQ(NormalTextLevel(ratio), c.level) << ratio;
}

TEST_P(ContrastPairs, AreTheSameEitherWayRound) {
  const PairCase& c = GetParam();
  EXPECT_EQ(ContrastRatio(c.text, c.background), ContrastRatio(c.background, c.text));
}

INSTANTIATE_TEST_SUITE_P(Known, ContrastPairs, testing::ValuesIn(Pairs()));

TEST(ContrastRatio, LuminanceWeighsTheChannels) {
  EXPECT_EQ(RelativeLuminance(clBlack), 0.0);
  EXPECT_NEAR(RelativeLuminance(clWhite), 1.0, 1e-15);
  EXPECT_NEAR(RelativeLuminance(Rgb(255, 0, 0)), 0.2126, 1e-15);
  EXPECT_NEAR(RelativeLuminance(Rgb(0, 255, 0)), 0.7152, 1e-15);
  EXPECT_NEAR(RelativeLuminance(Rgb(0, 0, 255)), 0.0722, 1e-15);
}

TEST(ContrastRatio, TextRoundsHalvesUpToTwoDecimals) {
  // Quarters and eighths are exact in binary, so these are true halves of a hundredth.
  EXPECT_EQ(ContrastRatioText(4.125), "4.13:1");
  EXPECT_EQ(ContrastRatioText(4.375), "4.38:1");
  EXPECT_EQ(ContrastRatioText(1.625), "1.63:1");
  EXPECT_EQ(ContrastRatioText(4.478), "4.48:1");
  EXPECT_EQ(ContrastRatioText(4.4749), "4.47:1");
  EXPECT_EQ(ContrastRatioText(9.996), "10.00:1");
  EXPECT_EQ(ContrastRatioText(1.0), "1.00:1");
  EXPECT_EQ(ContrastRatioText(10.05), "10.05:1");
}

TEST(ContrastRatio, LevelsStartExactlyAtTheirLimits) {
  EXPECT_EQ(NormalTextLevel(4.4999999), ContrastLevel::Fails);
  EXPECT_EQ(NormalTextLevel(4.5), ContrastLevel::AA);
  EXPECT_EQ(NormalTextLevel(6.9999999), ContrastLevel::AA);
  EXPECT_EQ(NormalTextLevel(7.0), ContrastLevel::AAA);
  EXPECT_STREQ(ContrastLevelName(ContrastLevel::Fails), "");
  EXPECT_STREQ(ContrastLevelName(ContrastLevel::AA), "AA");
  EXPECT_STREQ(ContrastLevelName(ContrastLevel::AAA), "AAA");
}

// The luminance of every colour, to the last bit, is the weighted sum of its linear channels
// added red, green, blue: the contrast map relies on that order.
TEST(ContrastRatio, LuminanceIsTheWeightedSumForEveryColour) {
  for (std::uint32_t raw = 0; raw < (1u << 24); ++raw) {
    const ColourValue colour(raw);
    const double sum = 0.2126 * LinearFromSrgb(colour.Red()) +
                       0.7152 * LinearFromSrgb(colour.Green()) +
                       0.0722 * LinearFromSrgb(colour.Blue());
    ASSERT_EQ(RelativeLuminance(colour), sum) << raw;
  }
}

TEST(ContrastRatio, RatioOfLuminancesPutsTheLighterOnTop) {
  EXPECT_EQ(ContrastRatioOfLuminances(1.0, 0.0), 21.0);
  EXPECT_EQ(ContrastRatioOfLuminances(0.0, 1.0), 21.0);
  EXPECT_EQ(ContrastRatioOfLuminances(0.45, 0.2), 2.0);
  EXPECT_EQ(ContrastRatioOfLuminances(0.2, 0.2), 1.0);
}

}  // namespace
