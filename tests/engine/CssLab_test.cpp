#include "engine/CssLab.h"

#include "engine/SrgbTransfer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// CssLabOf's published values are checked through LabText's and LchText's table; here, that Lab
// goes back to the linear light it came from, across the cube and both parts of the Lab curve.
TEST(CssLab, GoesBackToTheLinearLightItCameFrom) {
  for (std::uint32_t raw = 0; raw < (1u << 24); raw += 4099) {
    const ColourValue colour(raw);
    const LinearRgb back = LinearSrgbFromCssLab(CssLabOf(colour));
    EXPECT_NEAR(back.red, LinearFromSrgb(colour.Red()), 1e-9) << raw;
    EXPECT_NEAR(back.green, LinearFromSrgb(colour.Green()), 1e-9) << raw;
    EXPECT_NEAR(back.blue, LinearFromSrgb(colour.Blue()), 1e-9) << raw;
  }
}

}  // namespace
