#include "engine/ColourText.h"

#include <gtest/gtest.h>

namespace {

ColourValue Rgb(int red, int green, int blue) {
  return ColourValue::FromChannels(red, green, blue);
}

TEST(ColourText, HexIsUpperCaseRedFirstWithLeadingZeros) {
  EXPECT_EQ(HexText(Rgb(0, 0, 0)), "#000000");
  EXPECT_EQ(HexText(Rgb(255, 255, 255)), "#FFFFFF");
  EXPECT_EQ(HexText(Rgb(0xAB, 0x0C, 0x01)), "#AB0C01");
  EXPECT_EQ(HexText(Rgb(0x33, 0x66, 0x99)), "#336699");
  EXPECT_EQ(HexText(ColourValue(0x80FEDCBAu)), "#BADCFE");
}

TEST(ColourText, RgbIsDecimalRedFirst) {
  EXPECT_EQ(RgbText(Rgb(0, 0, 0)), "rgb(0, 0, 0)");
  EXPECT_EQ(RgbText(Rgb(200, 100, 5)), "rgb(200, 100, 5)");
  EXPECT_EQ(RgbText(ColourValue(0xFF0000FFu)), "rgb(255, 0, 0)");
}

TEST(ColourText, HslAndHsvCarryTheirPercentSigns) {
  EXPECT_EQ(HslText(Rgb(255, 0, 0)), "hsl(0, 100%, 50%)");
  EXPECT_EQ(HsvText(Rgb(255, 0, 0)), "hsv(0, 100%, 100%)");
  EXPECT_EQ(HslText(Rgb(51, 102, 153)), "hsl(210, 50%, 40%)");
  EXPECT_EQ(HsvText(Rgb(51, 102, 153)), "hsv(210, 67%, 60%)");
  EXPECT_EQ(HslText(Rgb(0, 0, 0)), "hsl(0, 0%, 0%)");
  EXPECT_EQ(HsvText(Rgb(255, 255, 255)), "hsv(0, 0%, 100%)");
}

}  // namespace
