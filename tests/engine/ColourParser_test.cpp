#include "engine/ColourParser.h"

#include "engine/ColourText.h"
#include "tests/support/ColourValuePrinter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ReadCase {
  std::string text;
  ColourValue expected;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << "\"" << c.text << "\" should read as ";
  PrintTo(c.expected, out);
}

ColourValue Rgb(int red, int green, int blue) {
  return ColourValue::FromChannels(red, green, blue);
}

std::vector<ReadCase> Readable() {
  return {
      {"#336699", Rgb(0x33, 0x66, 0x99)},
      {"#aBcDeF", Rgb(0xAB, 0xCD, 0xEF)},
      {"#000000", Rgb(0, 0, 0)},
      {"#FFFFFF", Rgb(255, 255, 255)},
      {"336699", Rgb(0x33, 0x66, 0x99)},
      {"abcdef", Rgb(0xAB, 0xCD, 0xEF)},
      {"000000", Rgb(0, 0, 0)},
      {"102030", Rgb(0x10, 0x20, 0x30)},
      {"#369", Rgb(0x33, 0x66, 0x99)},
      {"#f80", Rgb(0xFF, 0x88, 0x00)},
      {"#FFF", Rgb(255, 255, 255)},
      {"rgb(51, 102, 153)", Rgb(51, 102, 153)},
      {"RGB(0,0,0)", Rgb(0, 0, 0)},
      {"Rgb( 255 , 255 , 255 )", Rgb(255, 255, 255)},
      {"rgb(1 2 3)", Rgb(1, 2, 3)},
      {"51 102 153", Rgb(51, 102, 153)},
      {"51, 102, 153", Rgb(51, 102, 153)},
      {"51,102,153", Rgb(51, 102, 153)},
      {"51 ,102 ,153", Rgb(51, 102, 153)},
      {"0\t128\t255", Rgb(0, 128, 255)},
      {"1   2   3", Rgb(1, 2, 3)},
      {"007 08 9", Rgb(7, 8, 9)},
      {"255 255 255", Rgb(255, 255, 255)},
      {"  #336699  ", Rgb(0x33, 0x66, 0x99)},
      {"\t 51 102 153 \t", Rgb(51, 102, 153)},
      {" rgb(51, 102, 153) ", Rgb(51, 102, 153)},
  };
}

class ReadableColours : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadableColours, ReadAsTheirColour) {
  const std::optional<ColourValue> colour = ParseColour(GetParam().text);
  ASSERT_TRUE(colour.has_value());
  EXPECT_EQ(*colour, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, ReadableColours, testing::ValuesIn(Readable()));

class UnreadableColours : public testing::TestWithParam<std::string> {};

TEST_P(UnreadableColours, ReadAsNothing) {
  EXPECT_EQ(ParseColour(GetParam()), std::nullopt) << "\"" << GetParam() << "\"";
}

INSTANTIATE_TEST_SUITE_P(Junk, UnreadableColours,
                         testing::Values(
                             // Empty or blank.
                             "", " ", "\t",
                             // Out of range.
                             "256 0 0", "0 0 256", "rgb(255, 255, 256)", "1000 1 1",
                             "99999999999 1 1",
                             // Hexadecimal of the wrong length or with other characters.
                             "#12345", "#1234567", "#12", "#", "12345", "1234567", "#GGGGGG",
                             "#12 456", "#-12345", "ABC", "0x336699", "$336699",
                             // Decimal triples that are not quite.
                             "1 2", "1 2 3 4", "1,2,", ",1,2,3", "1,,2,3", "1 2 3,", "-1 2 3",
                             "+1 2 3", "1.5 2 3", "1;2;3",
                             // rgb() that is not quite.
                             "rgb(1, 2)", "rgb(1, 2, 3", "rgb 1, 2, 3)", "rgb (1, 2, 3)",
                             "rgb(1, 2, 3))", "rgb()", "rgba(1, 2, 3)", "rgb(#336699)",
                             "rgb(1, 2, 3) x",
                             // Words, and a named colour (names are not read).
                             "red", "hello 1 2 3", "1 2 3 hello", "#336699 #336699"));

// What the readouts show can be typed back in.
TEST(ColourParser, ReadsTheHexAndRgbReadoutsBack) {
  for (std::uint32_t raw = 0; raw < (1u << 24); raw += 997) {
    const ColourValue colour(raw);
    EXPECT_EQ(ParseColour(HexText(colour)), colour) << HexText(colour);
    EXPECT_EQ(ParseColour(RgbText(colour)), colour) << RgbText(colour);
  }
}

}  // namespace
