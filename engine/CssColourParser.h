#pragma once

#include "engine/ColourValue.h"

#include <optional>
#include <string>
#include <string_view>

// Reads a colour in any CSS Color 4 form, names and units in any case, with any spacing CSS
// allows (and CSS's white space around the whole text):
//   #RGB, #RGBA, #RRGGBB, #RRGGBBAA
//   rgb() and rgba(), hsl() and hsla(): the comma syntax, numbers or percentages, or the space
//     syntax with an optional "/ alpha"
//   hwb(), lab(), lch(), oklab(), oklch(), color(srgb r g b), color(display-p3 r g b)
//   the 148 named colours, and transparent
// with `none` for a missing component where the space syntax allows it, and besides them every
// form ParseColour reads (RRGGBB, r g b) and the hsv() readout. Channels round to the nearest
// 8-bit value, halves up. Anything else gives nothing.
struct CssColour {
  ColourValue colour;
  // False when the alpha is below full; the colour then holds the channels alone.
  bool opaque = true;
  // True when the colour lies outside sRGB and was brought into it by CSS Color 4's gamut
  // mapping (GamutMapped).
  bool broughtIntoSrgb = false;
};

std::optional<CssColour> ParseCssColour(std::string_view text);

// "<text> is outside sRGB: shown as #RRGGBB", for a colour brought into sRGB; the text as typed,
// without the white space around it.
std::string OutsideSrgbText(std::string_view typed, ColourValue shown);
