#pragma once

#include "engine/ColourValue.h"
#include "engine/ProgressCallback.h"
#include "engine/RasterRows.h"
#include "engine/ShadeRowScan.h"

#include <cstdint>

// The plain loop of the scans' references: turns white every pixel of `raster` whose colour
// before the scan `matches`, and tells progress the count of pixels examined after each row.
template <typename Matches>
void WhitenMatchingPixels(RasterRows& raster, const Matches& matches,
                          const ProgressCallback& progress) {
  std::int32_t count = 0;
  for (int y = 0; y < raster.Height(); ++y) {
    std::uint8_t* row = raster.ScanLine(y);
    for (int x = 0; x < raster.Width(); ++x) {
      std::uint8_t* pixel = PixelOfRow(row, x);
      if (matches(ColourValue::FromChannels(pixel[2], pixel[1], pixel[0]))) {
        WhitenPixel(pixel);
      }
      ++count;
    }
    progress(count);
  }
}
