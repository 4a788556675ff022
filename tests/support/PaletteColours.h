#pragma once

#include "engine/Palette.h"

#include <vector>

// The swatches' colours in order, for comparing a palette's colours without their names.
inline std::vector<ColourValue> ColoursOf(const std::vector<PaletteEntry>& entries) {
  std::vector<ColourValue> colours;
  colours.reserve(entries.size());
  for (const PaletteEntry& entry : entries) {
    colours.push_back(entry.colour);
  }
  return colours;
}
