#include "engine/CssLab.h"

#include "engine/SrgbTransfer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct LabCase {
  std::string what;
  int red;
  int green;
  int blue;
  CssLab lab;
};

void PrintTo(const LabCase& c, std::ostream* out) {
  *out << c.what << " should be lab(" << c.lab.lightness << " " << c.lab.a << " " << c.lab.b << ")";
}

class CssLabTable : public testing::TestWithParam<LabCase> {};

TEST_P(CssLabTable, MatchesThePublishedValues) {
  const LabCase& c = GetParam();
  const CssLab lab = CssLabOf(ColourValue::FromChannels(c.red, c.green, c.blue));
  EXPECT_NEAR(lab.lightness, c.lab.lightness, 0.5e-2);
  EXPECT_NEAR(lab.a, c.lab.a, 0.5e-2);
  EXPECT_NEAR(lab.b, c.lab.b, 0.5e-2);
}

// #FF0000 as the colour-info window writes it, and the sRGB (D65) white at (100, 0, 0) once
// adapted to D50. (The CSS test suite's Lab greens are read back in the parser's table.)
INSTANTIATE_TEST_SUITE_P(Published, CssLabTable,
                         testing::ValuesIn(std::vector<LabCase>{
                             {"red", 255, 0, 0, {54.29, 80.80, 69.89}},
                             {"white", 255, 255, 255, {100.0, 0.0, 0.0}},
                             {"black", 0, 0, 0, {0.0, 0.0, 0.0}},
                         }));

// Lab back to linear light, across the cube's colours and both parts of the Lab curve.
TEST(CssLab, GoesBackToTheLinearLightItCameFrom) {
  for (std::uint32_t raw = 0; raw < (1u << 24); raw += 4099) {
    const ColourValue colour(raw);
    const LinearRgb back = LinearSrgbFromCssLab(CssLabOf(colour));
    EXPECT_NEAR(back.red, LinearFromSrgb(colour.Red()), 1e-9) << raw;
    EXPECT_NEAR(back.green, LinearFromSrgb(colour.Green()), 1e-9) << raw;
    EXPECT_NEAR(back.blue, LinearFromSrgb(colour.Blue()), 1e-9) << raw;
  }
}

}  // namespace
