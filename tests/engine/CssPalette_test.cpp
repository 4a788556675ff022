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

}  // namespace
