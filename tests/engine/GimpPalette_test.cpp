#include "engine/GimpPalette.h"

#include "tests/support/PalettePrinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// As GIMP, Inkscape and hand editors write them: a byte-order mark, comments, "\r\n", tabs or
// runs of spaces between the channels, a name with spaces, a colour without a name.
TEST(GimpPalette, ReadsAFileAsItsWritersMakeIt) {
  const Palette palette = ReadGimpPalette(
      "\xEF\xBB\xBFGIMP Palette\r\nName: Garden\r\nColumns: 4\r\n#\r\n# a comment\r\n"
      "255   0\t 0\tPoppy red\r\n\r\n  0 128   0 \r\n 12 34 56\tDeep  sea \r\n");
  EXPECT_EQ(palette.name, "Garden");
  EXPECT_EQ(palette.columns, 4);
  const std::vector<PaletteEntry> expected = {
      {ColourValue::FromChannels(255, 0, 0), "Poppy red"},
      {ColourValue::FromChannels(0, 128, 0), ""},
      {ColourValue::FromChannels(12, 34, 56), "Deep  sea"},
  };
  EXPECT_EQ(palette.entries, expected);
}

TEST(GimpPalette, WritesNameColumnsAndAlignedChannels) {
  const Palette palette{"Two\nlines",
                        8,
                        {{ColourValue::FromChannels(255, 0, 10), "Red"},
                         {ColourValue::FromChannels(1, 22, 133), "a\r\nb"}}};
  EXPECT_EQ(GimpPaletteText(palette),
            "GIMP Palette\nName: Two lines\nColumns: 8\n#\n255   0  10\tRed\n  1  22 133\ta  b\n");
}

TEST(GimpPalette, LeavesOutTheLinesAPaletteHasNoValueFor) {
  const Palette palette{"", 0, {{clBlack, ""}}};
  EXPECT_EQ(GimpPaletteText(palette), "GIMP Palette\n#\n  0   0   0\t\n");
}

}  // namespace
