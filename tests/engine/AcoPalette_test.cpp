#include "engine/AcoPalette.h"

#include "tests/support/PalettePrinter.h"
#include "tests/support/SwatchFileBytes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace swatch_bytes;

// The colours of the version-1 file below, one per colour space.
std::string VersionOneColours() {
  return AcoColour(0, 65535, 32896, 0, 0) +      // RGB
         AcoColour(1, 21845, 65535, 65535, 0) +  // HSB: 120 degrees, full
         AcoColour(2, 65535, 0, 0, 65535) +      // CMYK: full magenta and yellow
         AcoColour(7, 2957, 6829, 0xD43D, 0) +   // Lab: sRGB blue, b* = -112.03
         AcoColour(8, 8000, 0, 0, 0);            // grey: 80 % black
}

const std::vector<ColourValue> kVersionOneColours = {
    ColourValue::FromChannels(255, 128, 0), ColourValue::FromChannels(0, 255, 0),
    ColourValue::FromChannels(255, 0, 0), ColourValue::FromChannels(0, 0, 255),
    ColourValue::FromChannels(51, 51, 51)};

TEST(AcoPalette, ReadsAVersionOneOnlyFileInEveryColourSpace) {
  const Palette palette = ReadAcoPalette(Word(1) + Word(5) + VersionOneColours());
  ASSERT_EQ(palette.entries.size(), kVersionOneColours.size());
  for (std::size_t i = 0; i < kVersionOneColours.size(); ++i) {
    EXPECT_EQ(palette.entries[i].colour, kVersionOneColours[i]) << "colour " << i;
    EXPECT_EQ(palette.entries[i].name, "");
  }
}

TEST(AcoPalette, TakesTheNamesOfTheVersionTwoSection) {
  const std::string file = Word(1) + Word(2) + AcoColour(0, 0, 0, 0, 0) +
                           AcoColour(0, 65535, 65535, 65535, 0) + Word(2) + Word(2) +
                           AcoColour(0, 0, 0, 0, 0) + AcoName("Night") + AcoColour(8, 0, 0, 0, 0) +
                           AcoName("Snow");
  const std::vector<PaletteEntry> expected = {{clBlack, "Night"}, {clWhite, "Snow"}};
  EXPECT_EQ(ReadAcoPalette(file).entries, expected);
}

TEST(AcoPalette, ReadsAFileOfVersionTwoAlone) {
  const std::string file = Word(2) + Word(1) + AcoColour(0, 65535, 0, 0, 0) + AcoName("Red");
  const std::vector<PaletteEntry> expected = {{ColourValue::FromChannels(255, 0, 0), "Red"}};
  EXPECT_EQ(ReadAcoPalette(file).entries, expected);
}

TEST(AcoPalette, WritesVersionOneThenVersionTwoWithNames) {
  const Palette palette{"", 0, {{ColourValue::FromChannels(255, 128, 0), "A"}}};
  const std::string expected = Word(1) + Word(1) + AcoColour(0, 65535, 32896, 0, 0) + Word(2) +
                               Word(1) + AcoColour(0, 65535, 32896, 0, 0) + Long(2) + Word('A') +
                               Word(0);
  EXPECT_EQ(AcoPaletteBytes(palette), expected);
}

TEST(AcoPalette, RefusesToWriteMoreColoursThanItsCountHolds) {
  Palette palette;
  palette.entries.resize(65536);
  try {
    AcoPaletteBytes(palette);
    FAIL() << "wrote 65536 colours";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "An .aco file holds at most 65535 colours");
  }
  palette.entries.resize(65535);
  EXPECT_EQ(ReadAcoPalette(AcoPaletteBytes(palette)).entries.size(), 65535u);
}

}  // namespace
