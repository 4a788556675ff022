#pragma once

#include "engine/Palette.h"
#include "tests/support/ColourValuePrinter.h"

#include <ostream>

// Lets GoogleTest show a swatch as its channels and name.
inline void PrintTo(const PaletteEntry& entry, std::ostream* out) {
  PrintTo(entry.colour, out);
  *out << " \"" << entry.name << "\"";
}
