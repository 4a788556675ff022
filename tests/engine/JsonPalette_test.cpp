#include "engine/JsonPalette.h"

#include "tests/support/PalettePrinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(JsonPalette, WritesOneObjectPerLineWithEscapedNames) {
  const Palette palette{
      "ignored",
      0,
      {{ColourValue::FromChannels(255, 0, 16), "say \"hi\"\\"}, {clBlack, "tab\there\x01"}}};
  EXPECT_EQ(JsonPaletteText(palette),
            "[\n  {\"name\": \"say \\\"hi\\\"\\\\\", \"hex\": \"#FF0010\"},\n"
            "  {\"name\": \"tab\\u0009here\\u0001\", \"hex\": \"#000000\"}\n]\n");
  EXPECT_EQ(JsonPaletteText(Palette{}), "[\n]\n");
}

TEST(JsonPalette, ReadsObjectsInAnyLayoutAndPassesOverOtherKeys) {
  const Palette palette = ReadJsonPalette(
      " [ {\"hex\":\"#abc\",\"tags\":[1, -2.5e3, true, null, {\"deep\": [\"x\"]}]},\n"
      "{ \"name\" : \"caf\\u00E9 \\ud83c\\udf40 \\/\\n\", \"hex\": \"#0A0b0C\", \"id\": 7 } ]\n");
  const std::vector<PaletteEntry> expected = {
      {ColourValue::FromChannels(0xAA, 0xBB, 0xCC), ""},
      {ColourValue::FromChannels(10, 11, 12), "caf\xC3\xA9 \xF0\x9F\x8D\x80 /\n"},
  };
  EXPECT_EQ(palette.entries, expected);
}

}  // namespace
