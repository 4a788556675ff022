#pragma once

#include "engine/ColourSearch.h"
#include "engine/ColourValue.h"
#include "engine/RasterRows.h"

#include <optional>
#include <string>

// The pixel of a raster nearest in colour to a colour asked for, and how near it is.
struct NearestColour {
  PixelPosition position;
  // deltaE OK between the pixel's colour and the one asked for.
  double distance = 0;
  friend bool operator==(const NearestColour&, const NearestColour&) = default;
};

// The pixel whose colour is nearest to `colour` by deltaE OK (DeltaEOk of the two OkLabOf), the
// first in row order among equally near ones; nothing when the raster has no pixel. The top
// byte of colour is ignored. Large rasters are read on several threads; the answer is the same.
std::optional<NearestColour> FindNearestColour(RasterRows& raster, ColourValue colour);

// The same answer by weighing every pixel in turn; the oracle for tests and benchmarks.
std::optional<NearestColour> FindNearestColourReference(RasterRows& raster, ColourValue colour);

// "nearest to #RRGGBB: deltaE 0.0132": the colour asked for, then the distance rounded to four
// decimals.
std::string NearestColourText(ColourValue asked, double distance);
