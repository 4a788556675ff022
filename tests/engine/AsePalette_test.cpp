#include "engine/AsePalette.h"

#include "tests/support/PalettePrinter.h"
#include "tests/support/SwatchFileBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace swatch_bytes;

constexpr std::uint32_t kColour = 0x0001;
constexpr std::uint32_t kGroupStart = 0xC001;
constexpr std::uint32_t kGroupEnd = 0xC002;

std::string ColourBlock(std::string_view name, const std::string& modelAndChannels) {
  return AseBlock(kColour, AseName(name) + modelAndChannels + Word(2));
}

// A file as Illustrator writes one: a colour outside any group, two groups, every colour
// model, and a block of a type this reader does not know.
TEST(AsePalette, ReadsAFileMadeAfterThePublishedDescription) {
  const std::string file =
      AseHeader(9) + ColourBlock("Paper", "Gray" + Float(1)) +
      AseBlock(kGroupStart, AseName("Brand")) +
      ColourBlock("Red", "RGB " + Float(1) + Float(0) + Float(0)) +
      ColourBlock("Ink", "CMYK" + Float(0.2f) + Float(0.4f) + Float(0.6f) + Float(0)) +
      AseBlock(kGroupEnd, "") + AseBlock(0x0077, "unknown") +
      AseBlock(kGroupStart, AseName("Print")) +
      ColourBlock("Lab blue", "LAB " + Float(0.295683f) + Float(68.2874f) + Float(-112.0297f)) +
      ColourBlock("", "Gray" + Float(0.2f)) + AseBlock(kGroupEnd, "");

  const Palette palette = ReadAsePalette(file);

  const std::vector<PaletteEntry> expected = {
      {ColourValue::FromChannels(255, 255, 255), "Paper"},
      {ColourValue::FromChannels(255, 0, 0), "Brand / Red"},
      {ColourValue::FromChannels(204, 153, 102), "Brand / Ink"},
      {ColourValue::FromChannels(0, 0, 255), "Print / Lab blue"},
      {ColourValue::FromChannels(51, 51, 51), "Print"},
  };
  EXPECT_EQ(palette.entries, expected);
}

TEST(AsePalette, WritesVersionOneWithFloatChannelsAndUtf16Names) {
  const Palette palette{"", 0, {{ColourValue::FromChannels(255, 128, 0), "A\xC3\xA9"}}};
  const std::string expected = "ASEF" + Word(1) + Word(0) + Long(1) +  //
                               Word(kColour) + Long(26) +              //
                               Word(3) + Word('A') + Word(0xE9) + Word(0) + "RGB " + Float(1) +
                               Float(128.0f / 255.0f) + Float(0) + Word(2);
  EXPECT_EQ(AsePaletteBytes(palette), expected);
}

}  // namespace
