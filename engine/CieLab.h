#pragma once

#include "engine/ColourValue.h"

// A colour in CIE 1976 L*a*b*: lightness 0-100 and the two opponent axes.
struct CieLab {
  double lightness = 0;
  double a = 0;
  double b = 0;
};

// The L*a*b* of an sRGB colour relative to the sRGB white, D65 (x 0.3127, y 0.3290): white is
// (100, 0, 0) and black (0, 0, 0). The top byte of the colour is ignored.
CieLab CieLabOf(ColourValue colour);
