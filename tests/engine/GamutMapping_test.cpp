#include "engine/GamutMapping.h"

#include "engine/ColourPolar.h"
#include "engine/DisplayP3.h"
#include "engine/OkLab.h"
#include "engine/SrgbTransfer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

OkLab OkLabOfDisplayP3(double red, double green, double blue) {
  return OkLabFromLinearSrgb(LinearSrgbFromDisplayP3(red, green, blue));
}

struct MappingCase {
  std::string what;
  OkLab origin;
  SrgbTriple expected;
};

void PrintTo(const MappingCase& c, std::ostream* out) {
  *out << c.what << " should map to (" << c.expected.red << ", " << c.expected.green << ", "
       << c.expected.blue << ")";
}

class GamutMappingTable : public testing::TestWithParam<MappingCase> {};

// color.js's published results for its CSS Color 4 method, to the thousandth it checks them to.
TEST_P(GamutMappingTable, MatchesThePublishedResults) {
  const SrgbTriple mapped = GamutMapped(GetParam().origin);
  EXPECT_NEAR(mapped.red, GetParam().expected.red, 1e-3);
  EXPECT_NEAR(mapped.green, GetParam().expected.green, 1e-3);
  EXPECT_NEAR(mapped.blue, GetParam().expected.blue, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(DisplayP3IntoSrgb, GamutMappingTable,
                         testing::ValuesIn(std::vector<MappingCase>{
                             {"P3 red", OkLabOfDisplayP3(1, 0, 0), {1.0, 0.04457, 0.045932}},
                             {"P3 green", OkLabOfDisplayP3(0, 1, 0), {0.0, 0.98576, 0.15974}},
                             {"P3 blue", OkLabOfDisplayP3(0, 0, 1), {0.0, 0.0, 1.0}},
                             {"P3 yellow", OkLabOfDisplayP3(1, 1, 0), {0.99623, 0.99901, 0.0}},
                             {"P3 cyan", OkLabOfDisplayP3(0, 1, 1), {0.0, 0.99645, 0.98471}},
                             {"P3 magenta", OkLabOfDisplayP3(1, 0, 1), {1.0, 0.16736, 0.98264}},
                             {"P3 white", OkLabOfDisplayP3(1, 1, 1), {1.0, 1.0, 1.0}},
                             {"P3 past white", OkLabOfDisplayP3(2, 0, 1), {1.0, 1.0, 1.0}},
                             {"P3 black", OkLabOfDisplayP3(0, 0, 0), {0.0, 0.0, 0.0}},
                             {"P3 below black", OkLabOfDisplayP3(-1, 0, 0), {0.0, 0.0, 0.0}},
                         }));

// To the accuracy of the published OKLab matrices, whose inverses agree to about 1e-7.
TEST(GamutMapping, LeavesAColourInsideSrgbAsItIs) {
  const SrgbTriple mapped = GamutMapped(OkLabFromLinearSrgb({0.2, 0.5, 0.7}));
  EXPECT_NEAR(mapped.red, SrgbFromLinear(0.2), 1e-6);
  EXPECT_NEAR(mapped.green, SrgbFromLinear(0.5), 1e-6);
  EXPECT_NEAR(mapped.blue, SrgbFromLinear(0.7), 1e-6);
}

// Around the hue circle at several lightnesses, far outside sRGB: the result is inside it and
// within the just-noticeable difference of a colour of the same lightness and hue.
TEST(GamutMapping, KeepsLightnessAndHueWithinTheJustNoticeableDifference) {
  for (double lightness = 0.1; lightness < 0.95; lightness += 0.2) {
    for (double hue = 0; hue < 360; hue += 15) {
      const OpponentAxes axes = OpponentAxesOf({0.5, hue});
      const SrgbTriple mapped = GamutMapped({lightness, axes.a, axes.b});
      for (const double channel : {mapped.red, mapped.green, mapped.blue}) {
        EXPECT_GE(channel, 0.0);
        EXPECT_LE(channel, 1.0);
      }
      const OkLab result = OkLabFromLinearSrgb({ExtendedLinearFromSrgb(mapped.red),
                                                ExtendedLinearFromSrgb(mapped.green),
                                                ExtendedLinearFromSrgb(mapped.blue)});
      const ChromaHue polar = ChromaHueOf({result.a, result.b});
      const OpponentAxes sameHue = OpponentAxesOf({polar.chroma, hue});
      EXPECT_LT(DeltaEOk(result, {lightness, sameHue.a, sameHue.b}), 0.02)
          << "lightness " << lightness << ", hue " << hue;
    }
  }
}

}  // namespace
