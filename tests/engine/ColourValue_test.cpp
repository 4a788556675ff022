#include "engine/ColourValue.h"

#include "tests/support/ColourValuePrinter.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ColourValue, KeepsRedInTheLowByteAndBlueInTheThird) {
  const ColourValue colour = ColourValue::FromChannels(0x12, 0x34, 0x56);
  EXPECT_EQ(colour.Raw(), 0x00563412u);
  EXPECT_EQ(colour.Red(), 0x12);
  EXPECT_EQ(colour.Green(), 0x34);
  EXPECT_EQ(colour.Blue(), 0x56);
  EXPECT_EQ(clRed, ColourValue::FromChannels(255, 0, 0));
  EXPECT_EQ(clBlue, ColourValue::FromChannels(0, 0, 255));
}

TEST(ColourValue, ComposesEachChannelModulo256) {
  EXPECT_EQ(ColourValue::FromChannels(-1, 256, 511), ColourValue::FromChannels(255, 0, 255));
  EXPECT_EQ(ColourValue::FromChannels(-256, -255, 1000), ColourValue::FromChannels(0, 1, 232));
  EXPECT_FALSE(ColourValue::FromChannels(-1, -1, -1).IsSystemColour());
}

TEST(ColourValue, NamesASystemColourByTheTopBit) {
  EXPECT_TRUE(clBtnFace.IsSystemColour());
  EXPECT_EQ(clBtnFace.SystemIndex(), 15);
  EXPECT_TRUE(clInvalidColour.IsSystemColour());
  EXPECT_EQ(clInvalidColour.SystemIndex(), 255);
  EXPECT_FALSE(ColourValue(0x7F000000u).IsSystemColour());
  EXPECT_FALSE(clWhite.IsSystemColour());
}

}  // namespace
