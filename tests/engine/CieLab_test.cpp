#include "engine/CieLab.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct LabCase {
  std::string what;
  int red;
  int green;
  int blue;
  CieLab lab;
};

void PrintTo(const LabCase& c, std::ostream* out) {
  *out << c.what << ": (" << c.red << ", " << c.green << ", " << c.blue << ") should be L*a*b* ("
       << c.lab.lightness << ", " << c.lab.a << ", " << c.lab.b << ")";
}

// Worked separately from the sRGB primaries' and D65's chromaticities, to 4 decimals.
std::vector<LabCase> Cases() {
  return {
      {"white", 255, 255, 255, {100.0, 0.0, 0.0}},
      {"black", 0, 0, 0, {0.0, 0.0, 0.0}},
      {"red", 255, 0, 0, {53.2371, 80.0901, 67.2033}},
      {"green", 0, 255, 0, {87.7355, -86.1816, 83.1866}},
      {"blue", 0, 0, 255, {32.3009, 79.1953, -107.8555}},
      {"grey 128", 128, 128, 128, {53.5850, 0.0, 0.0}},
      {"grey 1, on the linear part near black", 1, 1, 1, {0.2742, 0.0, 0.0}},
      {"#336699", 0x33, 0x66, 0x99, {42.0092, -0.1459, -32.8451}},
  };
}

class CieLabTable : public testing::TestWithParam<LabCase> {};

TEST_P(CieLabTable, MatchesTheWorkedValues) {
  const LabCase& c = GetParam();
  const CieLab lab = CieLabOf(ColourValue::FromChannels(c.red, c.green, c.blue));
  EXPECT_NEAR(lab.lightness, c.lab.lightness, 0.5e-4);
  EXPECT_NEAR(lab.a, c.lab.a, 0.5e-4);
  EXPECT_NEAR(lab.b, c.lab.b, 0.5e-4);
}

INSTANTIATE_TEST_SUITE_P(Worked, CieLabTable, testing::ValuesIn(Cases()));

// The values usually published were worked with the matrix rounded to 7 decimals, which moves
// them by up to 0.01.
TEST(CieLab, AgreesWithTheUsuallyPublishedPrimaries) {
  const CieLab red = CieLabOf(ColourValue::FromChannels(255, 0, 0));
  EXPECT_NEAR(red.lightness, 53.2408, 0.01);
  EXPECT_NEAR(red.a, 80.0925, 0.01);
  EXPECT_NEAR(red.b, 67.2032, 0.01);
  const CieLab blue = CieLabOf(ColourValue::FromChannels(0, 0, 255));
  EXPECT_NEAR(blue.lightness, 32.2970, 0.01);
  EXPECT_NEAR(blue.a, 79.1875, 0.01);
  EXPECT_NEAR(blue.b, -107.8602, 0.01);
}

TEST(CieLab, EveryGreyIsNeutralAndLighterThanTheOneBefore) {
  double previous = -1.0;
  for (int v = 0; v < 256; ++v) {
    const CieLab lab = CieLabOf(ColourValue::FromChannels(v, v, v));
    EXPECT_NEAR(lab.a, 0.0, 1e-12) << "grey " << v;
    EXPECT_NEAR(lab.b, 0.0, 1e-12) << "grey " << v;
    EXPECT_GT(lab.lightness, previous) << "grey " << v;
    previous = lab.lightness;
  }
  EXPECT_NEAR(previous, 100.0, 1e-12);
}

}  // namespace
