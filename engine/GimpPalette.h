#pragma once

#include "engine/Palette.h"

#include <string>
#include <string_view>

// GIMP's palette file (.gpl), read by GIMP, Inkscape and Krita:
//   GIMP Palette
//   Name: <palette name>        (optional)
//   Columns: <count>            (optional)
//   # comment lines
//   <red> <green> <blue><TAB><swatch name>
// with each channel 0-255, as many spaces or tabs between them as a writer likes, and the name
// optional.

// Throws PaletteReadError: kNotAPaletteFile without the first line, else "line N is not a
// colour (red green blue name)" or "line N has no column count" for the first bad line (lines
// counted from 1). Blank lines and "\r\n" line ends are accepted.
Palette ReadGimpPalette(std::string_view bytes);

// The "Name:" line only for a named palette and the "Columns:" line only for columns > 0, then a
// "#" line and a line per swatch, each channel right-aligned to 3 characters as GIMP writes
// them. A line end inside a name is written as a space.
std::string GimpPaletteText(const Palette& palette);
