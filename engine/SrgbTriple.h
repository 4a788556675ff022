#pragma once

#include "engine/OkLab.h"

// The three gamma-encoded sRGB channels of a colour as real numbers: 0-1 inside sRGB, below 0 or
// above 1 for a colour outside it.
struct SrgbTriple {
  double red = 0;
  double green = 0;
  double blue = 0;
};

// Through sRGB's transfer curve, extended past 0-1 as CSS Color 4 does, either way.
SrgbTriple SrgbTripleOf(const LinearRgb& linear);
LinearRgb LinearRgbOf(const SrgbTriple& encoded);

// Each channel brought to the nearest of 0-1.
SrgbTriple Clipped(const SrgbTriple& c);
