#include "engine/CssColourParser.h"

#include "engine/CssNamedColours.h"
#include "engine/GamutMapping.h"
#include "engine/OkLab.h"
#include "tests/support/ColourValuePrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

ColourValue Rgb(int red, int green, int blue) {
  return ColourValue::FromChannels(red, green, blue);
}

const ColourValue kRed = Rgb(255, 0, 0);
const ColourValue kGreen = Rgb(0, 128, 0);
const ColourValue kCyan = Rgb(0, 255, 255);

struct ReadCase {
  std::string text;
  ColourValue expected;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << "\"" << c.text << "\" should read as ";
  PrintTo(c.expected, out);
}

class OpaqueCssColours : public testing::TestWithParam<ReadCase> {};

TEST_P(OpaqueCssColours, ReadAsTheirColourInsideSrgb) {
  const std::optional<CssColour> read = ParseCssColour(GetParam().text);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->colour, GetParam().expected);
  EXPECT_TRUE(read->opaque);
  EXPECT_FALSE(read->broughtIntoSrgb);
}

INSTANTIATE_TEST_SUITE_P(
    EveryForm, OpaqueCssColours,
    testing::ValuesIn(std::vector<ReadCase>{
        // Hexadecimal, with a full alpha digit or two.
        {"#f00", kRed},
        {"#F00F", kRed},
        {"#ff0000", kRed},
        {"#FF0000FF", kRed},
        // rgb() and rgba(): commas or spaces, numbers or percentages, clamped, halves up.
        {"rgb(255 0 0)", kRed},
        {"rgb(100% 0% 0%)", kRed},
        {"rgba(255, 0, 0, 1)", kRed},
        {"rgb(255, 0, 0, 100%)", kRed},
        {"rgb(255 0 0 / 1)", kRed},
        {"RGB( 255  0  0 / 100% )", kRed},
        {"rgb(\n255\t0\r\n0\f)", kRed},
        {"rgb(255 ,0 ,0)", kRed},
        {"rgb(10%20%30%)", Rgb(26, 51, 77)},
        {"rgb(127.5 0 0)", Rgb(128, 0, 0)},
        {"rgb(127.49 0 0)", Rgb(127, 0, 0)},
        {"rgb(50% 50% 50%)", Rgb(128, 128, 128)},
        {"rgb(300 -20 0)", kRed},
        {"rgb(none 128 none)", kGreen},
        {"rgb(2.55e2 +0 .0e1)", kRed},
        {"rgb(255 0% 0)", kRed},
        // hsl() and hsla(): every angle unit, hues past a turn.
        {"hsl(120deg 100% 25%)", kGreen},
        {"hsl(120 100 25)", kGreen},
        {"hsla(120, 100%, 25%, 1)", kGreen},
        {"hsl(0.3333turn 100% 25%)", kGreen},
        {"hsl(200grad 100% 50%)", kCyan},
        {"hsl(3.14159265rad 100% 50%)", kCyan},
        {"HSL(180DEG 100% 50%)", kCyan},
        {"hsl(-180 100% 50%)", kCyan},
        {"hsl(540 100% 50%)", kCyan},
        {"hsl(none 0% 50%)", Rgb(128, 128, 128)},
        // hwb(): whiteness and blackness of 100% or more together are a grey.
        {"hwb(120 0% 50%)", kGreen},
        {"hwb(0 60% 60%)", Rgb(128, 128, 128)},
        {"hwb(none 100% 0%)", Rgb(255, 255, 255)},
        // lab(), lch(), oklab(), oklch(): the readouts of #FF0000, the CSS test suite's green,
        // and percentages of each axis's reference range.
        {"lab(54.29 80.80 69.89)", kRed},
        {"lch(54.29 106.84 40.86)", kRed},
        {"oklab(62.80% 0.2249 0.1258)", kRed},
        {"oklch(62.80% 0.2577 29.23)", kRed},
        {"lab(46.2775% -47.5621 48.5837)", kGreen},
        {"lch(46.2775% 67.9892 134.3912)", kGreen},
        {"oklab(51.975% -0.1403 0.10768)", kGreen},
        {"oklch(51.975% 0.17686 142.495)", kGreen},
        {"lab(54.29% 64.64% 55.912%)", kRed},
        {"lch(54.29 71.2267% 40.86deg)", kRed},
        {"oklab(0.627955 56.21575% 31.4615%)", kRed},
        {"oklch(0.628 64.425% 0.0812turn)", kRed},
        {"LAB(100 0 0)", Rgb(255, 255, 255)},
        {"oklch(100% 0 none)", Rgb(255, 255, 255)},
        {"lch(0 0 none)", Rgb(0, 0, 0)},
        // color(): sRGB, and Display P3 inside sRGB (the P3 coordinates of #FF0000).
        {"color(srgb 1 0 0)", kRed},
        {"color(srgb 100% 50% 0%)", Rgb(255, 128, 0)},
        {"color(display-p3 0.9175 0.2003 0.1386)", kRed},
        {"color(Display-P3 1 1 1)", Rgb(255, 255, 255)},
        {"color(display-p3 none none none / 1)", Rgb(0, 0, 0)},
        // Named colours in any case.
        {"red", kRed},
        {"RebeccaPurple", Rgb(0x66, 0x33, 0x99)},
        {"  aliceblue  ", Rgb(0xF0, 0xF8, 0xFF)},
        {"GREY", Rgb(128, 128, 128)},
        // The forms read before CSS's, and the hsv() readout.
        {"336699", Rgb(0x33, 0x66, 0x99)},
        {"51 102 153", Rgb(51, 102, 153)},
        {"51,102,153", Rgb(51, 102, 153)},
        {"rgb(1, 2 3)", Rgb(1, 2, 3)},
        {"hsv(120, 50%, 50%)", Rgb(64, 128, 64)},
        {"hsv(210 66.67% 60%)", Rgb(0x33, 0x66, 0x99)},
    }));

class TranslucentCssColours : public testing::TestWithParam<ReadCase> {};

TEST_P(TranslucentCssColours, ReadAsNotOpaque) {
  const std::optional<CssColour> read = ParseCssColour(GetParam().text);
  ASSERT_TRUE(read.has_value());
  EXPECT_FALSE(read->opaque);
  EXPECT_EQ(read->colour, GetParam().expected);
  EXPECT_FALSE(read->broughtIntoSrgb);
}

INSTANTIATE_TEST_SUITE_P(AlphaBelowFull, TranslucentCssColours,
                         testing::ValuesIn(std::vector<ReadCase>{
                             {"#f00e", kRed},
                             {"#FF0000FE", kRed},
                             {"rgb(255 0 0 / 0.5)", kRed},
                             {"rgba(255, 0, 0, 0.999)", kRed},
                             {"rgb(255 0 0 / none)", kRed},
                             {"hsl(120deg 100% 25% / 50%)", kGreen},
                             {"oklch(62.80% 0.2577 29.23 / 0)", kRed},
                             {"color(srgb 1 0 0 / -1)", kRed},
                             {"transparent", Rgb(0, 0, 0)},
                         }));

// Colours outside sRGB, mapped as CSS Color 4's algorithm does (the values of color.js's test
// suite for its CSS method, rounded to 8 bits), and lightness past either end.
class OutOfGamutCssColours : public testing::TestWithParam<ReadCase> {};

TEST_P(OutOfGamutCssColours, AreBroughtIntoSrgb) {
  const std::optional<CssColour> read = ParseCssColour(GetParam().text);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->colour, GetParam().expected);
  EXPECT_TRUE(read->broughtIntoSrgb);
  EXPECT_TRUE(read->opaque);
}

INSTANTIATE_TEST_SUITE_P(GamutMapping, OutOfGamutCssColours,
                         testing::ValuesIn(std::vector<ReadCase>{
                             {"color(display-p3 1 0 0)", Rgb(255, 11, 12)},
                             {"color(display-p3 0 1 0)", Rgb(0, 251, 41)},
                             {"color(display-p3 0 0 1)", Rgb(0, 0, 255)},
                             {"color(display-p3 1 1 0)", Rgb(254, 255, 0)},
                             {"color(display-p3 0 1 1)", Rgb(0, 254, 251)},
                             {"color(display-p3 1 0 1)", Rgb(255, 43, 251)},
                             {"color(display-p3 2 0 1)", Rgb(255, 255, 255)},
                             {"color(display-p3 -1 0 0)", Rgb(0, 0, 0)},
                             {"oklch(100% 0.4 150)", Rgb(255, 255, 255)},
                             {"oklab(0 0.1 0.1)", Rgb(0, 0, 0)},
                         }));

// The examples of the colour-info window's line: each goes where GamutMapped takes its OKLab.
TEST(CssColourParser, BringsTheIssuesExamplesIntoSrgbByTheGamutMapping) {
  struct Example {
    std::string text;
    OkLab lab;
  };
  constexpr double kDegrees = 3.14159265358979323846 / 180.0;
  const std::vector<Example> examples = {
      {"oklch(70% 0.4 150)", {0.7, 0.4 * std::cos(150 * kDegrees), 0.4 * std::sin(150 * kDegrees)}},
      {"oklab(0.5 -0.4 0)", {0.5, -0.4, 0.0}},
  };
  for (const Example& example : examples) {
    const SrgbTriple mapped = GamutMapped(example.lab);
    const auto byte = [](double channel) {
      return static_cast<int>(std::floor(255 * channel + 0.5));
    };
    const std::optional<CssColour> read = ParseCssColour(example.text);
    ASSERT_TRUE(read.has_value()) << example.text;
    EXPECT_TRUE(read->broughtIntoSrgb) << example.text;
    EXPECT_EQ(read->colour, Rgb(byte(mapped.red), byte(mapped.green), byte(mapped.blue)))
        << example.text;
  }
}

class RefusedCssColours : public testing::TestWithParam<std::string> {};

TEST_P(RefusedCssColours, ReadAsNothing) {
  EXPECT_EQ(ParseCssColour(GetParam()), std::nullopt) << "\"" << GetParam() << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Junk, RefusedCssColours,
    testing::Values(
        // Empty, blank, or a word that names no colour.
        "", " ", "\n", "notacolour", "currentcolor", "red blue",
        // Hexadecimal of the wrong length or with other characters.
        "#12345", "#1234567", "#123456789", "#ggg", "# f00", "#f00 #f00",
        // Components too few, too many, or of the wrong kind.
        "rgb(1 2)", "rgb(1 2 3 4)", "rgb(1 2 3 / )", "rgb(1 2 3 / 1 / 1)", "rgb(1 2 / 3)",
        "rgb(1deg 2 3)", "hsl(1px 100% 50%)", "oklch(50% 0.1 30px)", "lab(50 0 0deg)",
        "hsl(120 100% 50% /)", "rgb(1e 2 3)", "rgb(1..2 0 0)", "rgb(1-2 0 0)",
        // The comma syntax: not for the newer functions, without none, mixes or a slash.
        "rgb(1, 2%, 3)", "rgb(none, 2, 3)", "rgb(1, 2, 3 / 1)", "rgb(1,2,3,)", "rgb(,1,2,3)",
        "hsl(120, 100, 50)", "hsl(120deg, 100%)", "hsla(none, 100%, 50%)", "hwb(120, 0%, 0%)",
        "lab(50, 0, 0)", "oklch(50%, 0.1, 30)",
        // Parentheses and names out of place.
        "rgb (1 2 3)", "rgb(1 2 3", "rgb(1 2 3))", "rgb(1 2 3) red", "(1 2 3)", "rgb(calc(1) 2 3)",
        "calc(1)", "rbg(1 2 3)",
        // color() with no space, an unknown one, or too few channels.
        "color(1 0 0)", "color(rec2020 1 0 0)", "color(srgb 1 0)", "color(srgb, 1, 0, 0)",
        // Numbers too large to be a colour.
        "rgb(1e400 0 0)", "lab(50 1e300 0)"));

TEST(CssColourParser, ReadsEveryNamedColourInEitherCase) {
  for (const CssNamedColour& named : CssNamedColours()) {
    std::string upper(named.name);
    for (char& c : upper) {
      c = static_cast<char>(c - 'a' + 'A');
    }
    for (const std::string& name : {std::string(named.name), upper}) {
      const std::optional<CssColour> read = ParseCssColour(name);
      ASSERT_TRUE(read.has_value()) << name;
      EXPECT_EQ(read->colour, named.colour) << name;
      EXPECT_TRUE(read->opaque) << name;
    }
  }
}

TEST(CssColourParser, WritesTheOutsideSrgbLineWithTheTextAsTyped) {
  EXPECT_EQ(OutsideSrgbText("  oklch(70% 0.4 150)\t", Rgb(0x12, 0xAB, 0x05)),
            "oklch(70% 0.4 150) is outside sRGB: shown as #12AB05");
}

}  // namespace
