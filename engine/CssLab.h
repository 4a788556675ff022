#pragma once

#include "engine/ColourValue.h"
#include "engine/OkLab.h"

// CIE Lab as CSS Color 4 defines lab() and lch(): over a D50 white, reached from sRGB's D65 by
// Bradford adaptation with CSS Color 4's published matrices. Lightness 0-100. Not CieLab, whose
// white is D65.
struct CssLab {
  double lightness = 0;
  double a = 0;
  double b = 0;
};

// The top byte of the colour is ignored.
CssLab CssLabOf(ColourValue colour);
CssLab CssLabFromLinearSrgb(const LinearRgb& linear);
// The inverse; channels outside 0-1 mean the colour is outside sRGB.
LinearRgb LinearSrgbFromCssLab(const CssLab& lab);
