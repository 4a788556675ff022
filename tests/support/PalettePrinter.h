#pragma once

#include "ColourValuePrinter.h"
#include "Palette.h"

#include <ostream>

// Lets GoogleTest show a swatch as its channels and name.
inline void PrintTo(const PaletteEntry& entry, std::ostream* out) {
  PrintTo(entry.colour, out);
  *out << " \"" << entry.name << "\"";
}
