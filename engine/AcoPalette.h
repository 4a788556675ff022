#pragma once

#include "engine/Palette.h"

#include <string>
#include <string_view>

// Adobe Color Swatch (.aco), 16-bit big-endian words: a version (1 or 2), a colour count, then
// per colour a colour space and four channel words w, x, y, z. Version 2 follows each colour
// with its name: a 32-bit count of UTF-16 units, the last a 0, and the units. Photoshop writes a
// version 1 section followed by a version 2 section with the same colours.
// The spaces read: 0 RGB (0-65535 each), 1 HSB (hue 0-65535 for 0-360 degrees, saturation and
// brightness 0-65535), 2 CMYK (65535 is no ink, 0 full ink), 7 Lab (L* in hundredths, a* and b*
// signed hundredths, relative to D50), 8 grey (0 white to 10000 black).

// The version 2 section where there is one (names kept), else version 1's (names empty).
// Throws PaletteReadError: kNotAPaletteFile unless the file starts with version 1 or 2,
// DamagedBlockAt(the colour's offset) for a colour or name running past the end, "unknown
// colour space N at offset M".
Palette ReadAcoPalette(std::string_view bytes);

// Version 1 followed by version 2 with names, every colour in RGB (channel * 257). Throws
// std::invalid_argument "An .aco file holds at most 65535 colours" for a larger palette.
std::string AcoPaletteBytes(const Palette& palette);
