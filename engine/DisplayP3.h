#pragma once

#include "engine/OkLab.h"

// Display P3 (the gamut of wide screens: DCI-P3 primaries, the D65 white and sRGB's transfer
// curve) as color(display-p3 r g b) writes it. Channels 0-1 inside Display P3, any real number
// outside; the result is outside 0-1 where the colour is outside sRGB.
LinearRgb LinearSrgbFromDisplayP3(double red, double green, double blue);
