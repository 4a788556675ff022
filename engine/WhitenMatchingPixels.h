#pragma once

#include "engine/ColourValue.h"
#include "engine/EachPixel.h"
#include "engine/ProgressCallback.h"
#include "engine/RasterRows.h"
#include "engine/ShadeRowScan.h"

#include <cstdint>

// The plain loop of the scans' references: turns white every pixel of `raster` whose colour
// before the scan `matches`, and tells progress the count of pixels examined after each row.
template <typename Matches>
void WhitenMatchingPixels(RasterRows& raster, const Matches& matches,
                          const ProgressCallback& progress) {
  ForEachPixel(raster, progress, [&matches](std::uint8_t* pixel, ColourValue colour, int, int) {
    if (matches(colour)) {
      WhitenPixel(pixel);
    }
  });
}
