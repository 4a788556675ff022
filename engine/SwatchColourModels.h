#pragma once

#include "engine/ColourValue.h"

// The colour models the Adobe swatch formats store, each to the nearest 24-bit sRGB colour.
// Channels outside their range are clamped to it; every result is a plain colour.

// Red, green and blue, 0-1 each.
ColourValue ColourOfUnitRgb(double red, double green, double blue);

// A grey level 0 (black) to 1 (white).
ColourValue ColourOfGrey(double level);

// Hue in degrees (taken modulo 360), saturation and brightness 0-1.
ColourValue ColourOfHsb(double hue, double saturation, double brightness);

// Ink coverages 0-1, by the naive formula channel = (1 - ink) (1 - black): no press profile
// exists to do better, and it is what the peers do.
ColourValue ColourOfNaiveCmyk(double cyan, double magenta, double yellow, double black);

// CIE L*a*b* relative to the D50 white of the print industry (L* 0-100), as Adobe's programs
// store it, adapted to sRGB's D65 white by Bradford's transform; a colour outside sRGB is
// clamped channel by channel.
ColourValue ColourOfD50Lab(double lightness, double a, double b);
