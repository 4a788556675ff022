#pragma once

#include "engine/ColourValue.h"

#include <string>
#include <vector>

// A swatch: a plain colour (zero top byte) and its name, UTF-8, possibly empty.
struct PaletteEntry {
  ColourValue colour;
  std::string name;
  friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

// A palette as the exchange formats hold it: its own name (empty when the file has none), the
// columns a GIMP palette asks to be shown in (0 when it does not say) and the swatches in order.
struct Palette {
  std::string name;
  int columns = 0;
  std::vector<PaletteEntry> entries;
  friend bool operator==(const Palette&, const Palette&) = default;
};
