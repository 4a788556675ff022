#include "engine/CssColourText.h"

#include "tests/support/ColourValuePrinter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Readout = std::string (*)(ColourValue);

struct ReadoutCase {
  std::string what;
  Readout readout;
  ColourValue colour;
  std::string expected;
};

void PrintTo(const ReadoutCase& c, std::ostream* out) {
  *out << c.what << " of ";
  PrintTo(c.colour, out);
  *out << " should be " << c.expected;
}

ColourValue Rgb(int red, int green, int blue) {
  return ColourValue::FromChannels(red, green, blue);
}

class CssReadouts : public testing::TestWithParam<ReadoutCase> {};

TEST_P(CssReadouts, WriteThePublishedValuesToTheirDecimals) {
  EXPECT_EQ(GetParam().readout(GetParam().colour), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Published, CssReadouts,
    testing::ValuesIn(std::vector<ReadoutCase>{
        // #FF0000 as the colour-info window shows it.
        {"OKLCH", &OkLchText, Rgb(255, 0, 0), "oklch(62.80% 0.2577 29.23)"},
        {"OKLab", &OkLabText, Rgb(255, 0, 0), "oklab(62.80% 0.2249 0.1258)"},
        {"Lab", &LabText, Rgb(255, 0, 0), "lab(54.29 80.80 69.89)"},
        {"LCh", &LchText, Rgb(255, 0, 0), "lch(54.29 106.84 40.86)"},
        {"HWB", &HwbText, Rgb(255, 0, 0), "hwb(0 0% 0%)"},
        // Green (#008000) as the CSS test suite writes it in OKLab, oklab(51.975% -0.1403
        // 0.10768) and oklch(51.975% 0.17686 142.495): negative axes keep their sign.
        {"OKLCH", &OkLchText, Rgb(0, 128, 0), "oklch(51.98% 0.1769 142.50)"},
        {"OKLab", &OkLabText, Rgb(0, 128, 0), "oklab(51.98% -0.1403 0.1077)"},
        // The exact form, to the decimals the CSS test suite gives red and green.
        {"exact OKLCH", &ExactOkLchText, Rgb(255, 0, 0), "oklch(62.796% 0.25768 29.234)"},
        {"exact OKLCH", &ExactOkLchText, Rgb(0, 128, 0), "oklch(51.975% 0.17686 142.495)"},
        {"exact OKLCH", &ExactOkLchText, Rgb(255, 255, 255), "oklch(100.000% 0.00000 none)"},
        // White and black: exact lightness, and greys have no hue.
        {"OKLCH", &OkLchText, Rgb(255, 255, 255), "oklch(100.00% 0.0000 none)"},
        {"OKLab", &OkLabText, Rgb(255, 255, 255), "oklab(100.00% 0.0000 0.0000)"},
        {"Lab", &LabText, Rgb(255, 255, 255), "lab(100.00 0.00 0.00)"},
        {"LCh", &LchText, Rgb(255, 255, 255), "lch(100.00 0.00 none)"},
        {"HWB", &HwbText, Rgb(255, 255, 255), "hwb(none 100% 0%)"},
        {"OKLCH", &OkLchText, Rgb(0, 0, 0), "oklch(0.00% 0.0000 none)"},
        {"LCh", &LchText, Rgb(0, 0, 0), "lch(0.00 0.00 none)"},
        {"HWB", &HwbText, Rgb(0, 0, 0), "hwb(none 0% 100%)"},
        {"HWB", &HwbText, Rgb(128, 128, 128), "hwb(none 50.2% 49.8%)"},
        // The least colourful colours still have a hue.
        {"OKLCH", &OkLchText, Rgb(254, 255, 255), "oklch(99.92% 0.0011 197.14)"},
        {"LCh", &LchText, Rgb(4, 5, 5), "lch(1.31 0.29 199.70)"},
        // Hues between whole degrees, and trailing zeros left off in HWB alone.
        {"HWB", &HwbText, Rgb(255, 128, 0), "hwb(30.12 0% 0%)"},
        {"HWB", &HwbText, Rgb(51, 102, 153), "hwb(210 20% 40%)"},
        {"HWB", &HwbText, Rgb(255, 0, 1), "hwb(359.76 0% 0%)"},
    }));

}  // namespace
