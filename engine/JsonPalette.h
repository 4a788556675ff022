#pragma once

#include "engine/Palette.h"

#include <string>
#include <string_view>

// A palette as JSON: an array of objects, one per swatch, {"name": "<name>", "hex": "#RRGGBB"}.

// One object per line, names escaped as JSON requires.
std::string JsonPaletteText(const Palette& palette);

// Objects in any layout and key order; other keys, whatever their values, are passed over.
// "hex" takes "#RGB" or "#RRGGBB" in either case; "name" is optional. Throws PaletteReadError:
// kNotAPaletteFile unless the text starts with "[", "damaged JSON at offset N" where the text
// stops being JSON (nesting deeper than 64 counts as damaged), "entry N has no colour
// ("hex": "#RRGGBB")" for an object without a readable one (entries counted from 1).
Palette ReadJsonPalette(std::string_view bytes);
