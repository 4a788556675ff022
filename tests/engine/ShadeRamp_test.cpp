#include "engine/ShadeRamp.h"

#include "engine/ColourPolar.h"
#include "engine/CssColourParser.h"
#include "engine/OkLab.h"
#include "engine/SrgbTransfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

ChromaHue PolarOf(ColourValue colour) {
  const OkLab lab = OkLabOf(colour);
  return ChromaHueOf({lab.a, lab.b});
}

double HueDifference(double first, double second) {
  const double difference = std::fabs(first - second);
  return std::fmin(difference, 360.0 - difference);
}

// What a browser shows for the step written as oklch() with the colour's own chroma and hue.
ColourValue BrowsersShade(ColourValue colour, double lightness) {
  const ChromaHue polar = PolarOf(colour);
  char text[96];
  std::snprintf(text, sizeof text, "oklch(%.17g %.17g %.17g)", lightness, polar.chroma, polar.hue);
  const std::optional<CssColour> shown = ParseCssColour(text);
  EXPECT_TRUE(shown.has_value()) << text;
  return shown ? shown->colour : ColourValue();
}

struct RampCase {
  const char* what;
  ColourValue colour;
};

void PrintTo(const RampCase& c, std::ostream* out) {
  *out << c.what;
}

class ShadeRampOf : public testing::TestWithParam<RampCase> {};

TEST_P(ShadeRampOf, NamesEachStepAfterTheStem) {
  const std::vector<PaletteEntry> ramp = ShadeRamp(GetParam().colour, "Sky blue");
  ASSERT_EQ(ramp.size(), kShadeRampSteps.size());
  const std::vector<std::string> names{"Sky blue-50",  "Sky blue-100", "Sky blue-200",
                                       "Sky blue-300", "Sky blue-400", "Sky blue-500",
                                       "Sky blue-600", "Sky blue-700", "Sky blue-800",
                                       "Sky blue-900", "Sky blue-950"};
  for (std::size_t i = 0; i < ramp.size(); ++i) {
    EXPECT_EQ(ramp[i].name, names[i]);
  }
}

// Gamut mapping keeps lightness; what it gives up is within deltaE OK 0.02, and 8-bit rounding
// adds under 0.005.
TEST_P(ShadeRampOf, HasEachStepsLightness) {
  const std::vector<PaletteEntry> ramp = ShadeRamp(GetParam().colour, "c");
  const std::vector<double> lightnesses{0.97, 0.93, 0.87, 0.78, 0.68, 0.58,
                                        0.49, 0.41, 0.34, 0.27, 0.20};
  ASSERT_EQ(ramp.size(), lightnesses.size());
  for (std::size_t i = 0; i < ramp.size(); ++i) {
    EXPECT_NEAR(OkLabOf(ramp[i].colour).lightness, lightnesses[i], 0.025) << ramp[i].name;
  }
}

// CSS Color 4 shows an oklch() outside sRGB by the same gamut mapping, so each shade is what a
// style sheet's oklch() of the step gives.
TEST_P(ShadeRampOf, IsWhatABrowserShowsForTheStepInOklch) {
  const std::vector<PaletteEntry> ramp = ShadeRamp(GetParam().colour, "c");
  for (std::size_t i = 0; i < ramp.size(); ++i) {
    EXPECT_EQ(ramp[i].colour, BrowsersShade(GetParam().colour, kShadeRampSteps[i].lightness))
        << ramp[i].name;
  }
}

// Gamut mapping keeps the hue of the chroma it leaves; its last clip and 8-bit rounding may
// move the colour by deltaE OK 0.02 and 0.005, so the hue is kept to within that distance
// around the hue circle (a small angle where much chroma remains, more where little does).
TEST_P(ShadeRampOf, KeepsTheHueWhereChromaRemains) {
  const double hue = PolarOf(GetParam().colour).hue;
  for (const PaletteEntry& shade : ShadeRamp(GetParam().colour, "c")) {
    const ChromaHue polar = PolarOf(shade.colour);
    const double hueDistance =
        2.0 * polar.chroma * std::sin(HueDifference(polar.hue, hue) * std::numbers::pi / 360.0);
    EXPECT_LT(hueDistance, 0.025) << shade.name << " chroma " << polar.chroma;
  }
}

// No shade has more chroma than the colour, and a shade's chroma is cut only where sRGB has no
// room for it.
TEST_P(ShadeRampOf, ReducesChromaOnlyAsFarAsSrgbNeeds) {
  const double chroma = PolarOf(GetParam().colour).chroma;
  for (const PaletteEntry& shade : ShadeRamp(GetParam().colour, "c")) {
    EXPECT_LT(PolarOf(shade.colour).chroma, chroma + 0.005) << shade.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ShadeRampOf,
    testing::Values(RampCase{"red", ColourValue::FromChannels(255, 0, 0)},
                    RampCase{"blue", ColourValue::FromChannels(0, 0, 255)},
                    RampCase{"yellow", ColourValue::FromChannels(255, 255, 0)},
                    RampCase{"slate", ColourValue::FromChannels(100, 116, 139)},
                    RampCase{"dark green", ColourValue::FromChannels(0, 100, 0)},
                    RampCase{"orchid", ColourValue::FromChannels(218, 112, 214)},
                    RampCase{"grey", ColourValue::FromChannels(128, 128, 128)}));

// A grey of OKLab lightness L has linear light L cubed in every channel.
TEST(ShadeRamp, OfAGreyIsGrey) {
  for (const ColourValue grey : {clBlack, clWhite, ColourValue::FromChannels(119, 119, 119)}) {
    const std::vector<PaletteEntry> ramp = ShadeRamp(grey, "grey");
    ASSERT_EQ(ramp.size(), kShadeRampSteps.size());
    for (std::size_t i = 0; i < ramp.size(); ++i) {
      const double l = kShadeRampSteps[i].lightness;
      const int level = static_cast<int>(std::lround(255.0 * SrgbFromLinear(l * l * l)));
      EXPECT_EQ(ramp[i].colour, ColourValue::FromChannels(level, level, level)) << ramp[i].name;
    }
  }
}

// Whitesmoke (#F5F5F5) is the grey at 97 %; red at that lightness has room for little chroma.
TEST(ShadeRamp, CutsTheChromaOfAVividColourNearWhite) {
  const std::vector<PaletteEntry> grey = ShadeRamp(ColourValue::FromChannels(9, 9, 9), "g");
  EXPECT_EQ(grey.front().colour, ColourValue::FromChannels(245, 245, 245));
  const std::vector<PaletteEntry> red = ShadeRamp(ColourValue::FromChannels(255, 0, 0), "r");
  EXPECT_LT(PolarOf(red.front().colour).chroma, 0.05);
}

// A muted colour fits sRGB at the middle steps whole: its chroma is kept there.
TEST(ShadeRamp, KeepsTheChromaWhereSrgbHasRoomForIt) {
  const ColourValue slate = ColourValue::FromChannels(100, 116, 139);
  const double chroma = PolarOf(slate).chroma;
  const std::vector<PaletteEntry> ramp = ShadeRamp(slate, "slate");
  for (std::size_t i = 2; i <= 8; ++i) {
    EXPECT_NEAR(PolarOf(ramp[i].colour).chroma, chroma, 0.005) << ramp[i].name;
  }
}

}  // namespace
