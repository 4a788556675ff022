#pragma once

#include "engine/ColourValue.h"
#include "engine/RasterRows.h"

#include <optional>

// A pixel of a raster: column x, row y from the top.
struct PixelPosition {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPosition&, const PixelPosition&) = default;
};

// The first pixel of exactly `colour` (its three channels; the top byte is ignored) in row
// order: the lowest row that has one, and in it the leftmost. Nothing when no pixel has it.
// Large rasters are searched on several threads; the answer is the same.
std::optional<PixelPosition> FindColour(RasterRows& raster, ColourValue colour);
