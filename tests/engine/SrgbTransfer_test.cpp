#include "engine/SrgbTransfer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SrgbTransfer, IsLinearUpToTheThresholdAndAPowerAbove) {
  EXPECT_EQ(LinearFromSrgb(0), 0.0);
  EXPECT_DOUBLE_EQ(LinearFromSrgb(255), 1.0);
  // 10 / 255 = 0.0392 lies below 0.04045, 11 / 255 = 0.0431 above.
  EXPECT_DOUBLE_EQ(LinearFromSrgb(10), 10.0 / 255.0 / 12.92);
  EXPECT_DOUBLE_EQ(LinearFromSrgb(11), std::pow((11.0 / 255.0 + 0.055) / 1.055, 2.4));
  EXPECT_NEAR(LinearFromSrgb(128), 0.2158605, 1e-7);
  EXPECT_NEAR(LinearFromSrgb(188), 0.5028865, 1e-7);
}

TEST(SrgbTransfer, RisesWithEveryStep) {
  for (int channel = 1; channel < 256; ++channel) {
    EXPECT_LT(LinearFromSrgb(static_cast<std::uint8_t>(channel - 1)),
              LinearFromSrgb(static_cast<std::uint8_t>(channel)))
        << "channel " << channel;
  }
}

}  // namespace

namespace {

TEST(SrgbTransfer, EncodingUndoesTheCurve) {
  EXPECT_EQ(SrgbFromLinear(0.0), 0.0);
  EXPECT_DOUBLE_EQ(SrgbFromLinear(1.0), 1.0);
  EXPECT_DOUBLE_EQ(SrgbFromLinear(0.003), 12.92 * 0.003);
  EXPECT_DOUBLE_EQ(SrgbFromLinear(0.004), 1.055 * std::pow(0.004, 1 / 2.4) - 0.055);
  for (int channel = 0; channel < 256; ++channel) {
    EXPECT_NEAR(255 * SrgbFromLinear(LinearFromSrgb(static_cast<std::uint8_t>(channel))), channel,
                1e-9);
  }
}

}  // namespace

namespace {

// Beyond 0-1 the curves continue mirrored through zero, as CSS Color 4 extends them.
TEST(SrgbTransfer, ExtendsBothCurvesThroughZero) {
  for (const double encoded : {0.01, 0.04, 0.05, 0.2, 0.5, 1.0, 1.5, 3.0}) {
    const double linear = ExtendedLinearFromSrgb(encoded);
    EXPECT_EQ(ExtendedLinearFromSrgb(-encoded), -linear) << encoded;
    EXPECT_NEAR(ExtendedSrgbFromLinear(linear), encoded, 1e-12) << encoded;
    EXPECT_NEAR(ExtendedSrgbFromLinear(-linear), -encoded, 1e-12) << encoded;
  }
  EXPECT_DOUBLE_EQ(ExtendedLinearFromSrgb(2.0), std::pow((2.0 + 0.055) / 1.055, 2.4));
  EXPECT_DOUBLE_EQ(ExtendedLinearFromSrgb(-0.02), -0.02 / 12.92);
  for (int channel = 0; channel < 256; ++channel) {
    EXPECT_EQ(ExtendedLinearFromSrgb(channel / 255.0),
              LinearFromSrgb(static_cast<std::uint8_t>(channel)))
        << "channel " << channel;
  }
}

}  // namespace
