#pragma once

#include "engine/ColourValue.h"

#include <string>

// The text forms of a plain colour that people paste into code and design tools. Only the
// three channels count; the top byte is ignored.

// "#RRGGBB", upper-case hexadecimal.
std::string HexText(ColourValue colour);
// "rgb(r, g, b)" in decimal 0-255.
std::string RgbText(ColourValue colour);
// "hsl(h, s%, l%)" in the whole units of HslOf.
std::string HslText(ColourValue colour);
// "hsv(h, s%, v%)" in the whole units of HsvOf.
std::string HsvText(ColourValue colour);
