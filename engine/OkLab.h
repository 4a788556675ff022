#pragma once

#include "engine/ColourValue.h"

// Björn Ottosson's OKLab (2020), a perceptual space over the D65 white: lightness 0-1 and two
// opponent axes, in which the Euclidean distance (deltaE OK) follows seen difference well.
struct OkLab {
  double lightness = 0;
  double a = 0;
  double b = 0;
};

// Linear light of the three sRGB channels, each 0-1 in gamut (outside it where a colour is not).
struct LinearRgb {
  double red = 0;
  double green = 0;
  double blue = 0;
};

// Through Ottosson's published matrices from linear sRGB; the top byte of the colour is ignored.
OkLab OkLabOf(ColourValue colour);
OkLab OkLabFromLinearSrgb(const LinearRgb& linear);
// From CIE XYZ relative to a D65 white of Y = 1, by Ottosson's XYZ matrices.
OkLab OkLabFromXyz(double x, double y, double z);
// The inverse of OkLabFromLinearSrgb; channels outside 0-1 mean the colour is outside sRGB.
LinearRgb LinearSrgbFromOkLab(const OkLab& lab);

// Ottosson's cone responses (LMS), before or after the cube root OKLab takes of each.
struct ConeResponses {
  double l = 0;
  double m = 0;
  double s = 0;
};
// The cube roots of the cone responses (l', m', s'), the step between linear sRGB and OKLab.
using ConeRoots = ConeResponses;
// The cone responses of linear sRGB: every weight is positive, so each response rises with
// each channel, and so does each of their cube roots.
ConeResponses ConeResponsesOf(const LinearRgb& linear);
// OkLabFromLinearSrgb is OkLabFromConeRoots of these.
ConeRoots ConeRootsOfLinearSrgb(const LinearRgb& linear);
// OKLab is linear in the cone roots.
OkLab OkLabFromConeRoots(const ConeRoots& roots);

// deltaE OK: the Euclidean distance of two OKLab colours.
double DeltaEOk(const OkLab& first, const OkLab& second);
