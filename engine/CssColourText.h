#pragma once

#include "engine/ColourValue.h"

#include <string>

// The CSS Color 4 readouts of a plain colour, each in the form a stylesheet takes back. Only the
// three channels count; the top byte is ignored. A grey has no hue and is written with `none`
// in its place.

// "oklch(62.80% 0.2577 29.23)": OKLab lightness in percent and hue in degrees to two decimals,
// chroma to four.
std::string OkLchText(ColourValue colour);
// "oklch(62.796% 0.25768 29.234)": a decimal more in each, so that every colour reads back as
// itself (OkLchText's may come back a unit off where a vivid colour has a channel near 0); for
// files that keep colours.
std::string ExactOkLchText(ColourValue colour);
// "oklab(62.80% 0.2249 0.1258)": lightness in percent to two decimals, a and b to four.
std::string OkLabText(ColourValue colour);
// "lab(54.29 80.80 69.89)": CIE Lab over D50 (CssLab), each to two decimals.
std::string LabText(ColourValue colour);
// "lch(54.29 106.84 40.86)": the polar form of LabText's, each to two decimals.
std::string LchText(ColourValue colour);
// "hwb(0 0% 0%)": hue and percentages to two decimals with trailing zeros left off.
std::string HwbText(ColourValue colour);
