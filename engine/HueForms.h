#pragma once

#include "engine/ColourValue.h"
#include "engine/SrgbTriple.h"

#include <optional>

// The hue forms of sRGB over real numbers, as CSS Color 4 converts them: hue in degrees (any,
// taken modulo 360), the other two 0-1.
SrgbTriple SrgbFromHsl(double hue, double saturation, double lightness);
SrgbTriple SrgbFromHsv(double hue, double saturation, double value);
// Whiteness and blackness adding up to 1 or more give the grey of their proportion.
SrgbTriple SrgbFromHwb(double hue, double whiteness, double blackness);

// The hue, whiteness and blackness of a colour, the last two 0-1. A grey has no hue. The top
// byte of the colour is ignored.
struct Hwb {
  std::optional<double> hue;
  double whiteness = 0;
  double blackness = 0;
};

Hwb HwbOf(ColourValue colour);
