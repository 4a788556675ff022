#pragma once

#include "engine/ColourMatrix.h"

// Linear sRGB to CIE XYZ over the D65 white and back, CSS Color 4's rational matrices (derived
// from the sRGB primaries and the D65 chromaticity).
inline constexpr Matrix3 kLinearSrgbToXyzD65 = {
    {506752.0 / 1228815.0, 87881.0 / 245763.0, 12673.0 / 70218.0},
    {87098.0 / 409605.0, 175762.0 / 245763.0, 12673.0 / 175545.0},
    {7918.0 / 409605.0, 87881.0 / 737289.0, 1001167.0 / 1053270.0},
};
inline constexpr Matrix3 kXyzD65ToLinearSrgb = {
    {12831.0 / 3959.0, -329.0 / 214.0, -1974.0 / 3959.0},
    {-851781.0 / 878810.0, 1648619.0 / 878810.0, 36519.0 / 878810.0},
    {705.0 / 12673.0, -2585.0 / 12673.0, 705.0 / 667.0},
};
