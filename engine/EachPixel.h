#pragma once

#include "engine/ColourValue.h"
#include "engine/ProgressCallback.h"
#include "engine/RasterRows.h"
#include "engine/ShadeRowScan.h"

#include <cstdint>

// The plain loop the references are written as: visit(pixel, colour, x, y) for every pixel of
// raster in row order, pixel pointing at its blue, green and red bytes, and after each row
// progress with the count of pixels visited so far, all on the calling thread.
template <typename Visit>
void ForEachPixel(RasterRows& raster, const ProgressCallback& progress, const Visit& visit) {
  std::int32_t count = 0;
  for (int y = 0; y < raster.Height(); ++y) {
    std::uint8_t* row = raster.ScanLine(y);
    for (int x = 0; x < raster.Width(); ++x) {
      std::uint8_t* pixel = PixelOfRow(row, x);
      visit(pixel, ColourValue::FromChannels(pixel[2], pixel[1], pixel[0]), x, y);
      ++count;
    }
    progress(count);
  }
}
