#include "engine/CssPalette.h"

#include "tests/support/PalettePrinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const Palette kPalette{"Brand */ colours",
                       0,
                       {{ColourValue::FromChannels(255, 0, 0), "Signal Red"},
                        {ColourValue::FromChannels(0, 10, 255), "signal red"},
                        {ColourValue::FromChannels(1, 2, 3), "404"}}};

TEST(CssPalette, WritesCustomPropertiesUnderRoot) {
  EXPECT_EQ(CssPaletteText(kPalette),
            "/* Brand * / colours */\n:root {\n  --signal-red: #FF0000;\n"
            "  --signal-red-2: #000AFF;\n  --colour-404: #010203;\n}\n");
}

TEST(CssPalette, WritesScssVariables) {
  EXPECT_EQ(ScssPaletteText(kPalette),
            "// Brand * / colours\n$signal-red: #FF0000;\n$signal-red-2: #000AFF;\n"
            "$colour-404: #010203;\n");
}

// Red, green and white, as the colour-info window writes them.
TEST(CssPalette, WritesATailwindTheme) {
  const Palette palette{"Brand */ colours",
                        0,
                        {{ColourValue::FromChannels(255, 0, 0), "Signal Red"},
                         {ColourValue::FromChannels(0, 128, 0), "signal red"},
                         {ColourValue::FromChannels(255, 255, 255), "404"}}};
  EXPECT_EQ(TailwindPaletteText(palette),
            "/* Brand * / colours */\n@theme {\n"
            "  --color-signal-red: oklch(62.80% 0.2577 29.23);\n"
            "  --color-signal-red-2: oklch(51.98% 0.1769 142.50);\n"
            "  --color-colour-404: oklch(100.00% 0.0000 none);\n}\n");
}

TEST(CssPalette, ReadsTheColoursOfAHandWrittenStyleSheet) {
  const Palette palette = ReadCssPalette(
      "/* --commented: #111111; */\n"
      ":root {\n"
      "  --brand: #FfA500;\n"
      "  --short:#0f0 !important;\n"
      "  --gap: 4px;\n"
      "  --in-rgb: rgb(10, 20, 30)\n"
      "}\n"
      ".logo { background: url(http://example.com/a.png); color: var(--brand); }\n"
      "// $line-comment: #222222;\n"
      "$accent: RGB(1 2 3) !default;\n"
      "$not-a-colour: darken($accent, 10%);\n"
      "a--b: #333333;\n");
  const std::vector<PaletteEntry> expected = {
      {ColourValue::FromChannels(255, 165, 0), "brand"},
      {ColourValue::FromChannels(0, 255, 0), "short"},
      {ColourValue::FromChannels(10, 20, 30), "in-rgb"},
      {ColourValue::FromChannels(1, 2, 3), "accent"},
  };
  EXPECT_EQ(palette.entries, expected);
}

// Tailwind's own theme values, with the hex its documentation gives for each: red-500, blue-500
// (outside sRGB, brought into it) and neutral-50.
TEST(CssPalette, ReadsTheColoursOfAHandWrittenTailwindTheme) {
  const Palette palette = ReadCssPalette(
      "@import \"tailwindcss\";\n"
      "@theme {\n"
      "  --color-*: initial;\n"
      "  --color-red-500: oklch(63.7% 0.237 25.331);\n"
      "  --color-blue-500: OKLCH(0.623 0.214 259.815);\n"
      "  /* --color-commented: #111111; */\n"
      "  --color-neutral-50:oklch(98.5% 0 0);\n"
      "  --color-midnight: #121063;\n"
      "  --color-tahiti: rgb(58 183 191);\n"
      "  --color-glass: rgb(255 255 255 / 50%);\n"
      "  --color-: #222222;\n"
      "  --font-display: \"Satoshi\", \"sans-serif\";\n"
      "  --breakpoint-3xl: 120rem;\n"
      "  --shadow-tone: oklch(50% 0.1 20);\n"
      "  --brand: #333333;\n"
      "}\n");
  const std::vector<PaletteEntry> expected = {
      {ColourValue::FromChannels(0xFB, 0x2C, 0x36), "red-500"},
      {ColourValue::FromChannels(0x2B, 0x7F, 0xFF), "blue-500"},
      {ColourValue::FromChannels(0xFA, 0xFA, 0xFA), "neutral-50"},
      {ColourValue::FromChannels(0x12, 0x10, 0x63), "midnight"},
      {ColourValue::FromChannels(58, 183, 191), "tahiti"},
      {ColourValue::FromChannels(0x22, 0x22, 0x22), "color-"},
      {ColourValue::FromChannels(0x33, 0x33, 0x33), "brand"},
  };
  EXPECT_EQ(palette.entries, expected);
}

// Outside a theme a "--color-" property is a plain custom property, read as before.
TEST(CssPalette, ReadsColourPropertiesOutsideAThemeAsPlainCss) {
  const Palette palette = ReadCssPalette(
      ":root {\n  --color-brand: #123456;\n  --color-accent: oklch(63.7% 0.237 25.331);\n}\n");
  const std::vector<PaletteEntry> expected = {
      {ColourValue::FromChannels(0x12, 0x34, 0x56), "color-brand"}};
  EXPECT_EQ(palette.entries, expected);
}

}  // namespace
