#pragma once

#include "engine/ShadeRowScan.h"

#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "a pixel's bytes are read as one little-endian word");

// Calls visit(pixel, packed) for each pixel of a row of width pixels (3 bytes each), packed
// being the pixel's bytes read as a little-endian word: blue | green << 8 | red << 16, and in
// bits 24-31 the next pixel's blue, or 0 for the row's last pixel, which has no next.
template <typename Visit>
void ForEachPackedPixel(std::uint8_t* row, int width, const Visit& visit) {
  if (width == 0) {
    return;
  }
  for (int x = 0; x < width - 1; ++x) {
    std::uint8_t* pixel = PixelOfRow(row, x);
    std::uint32_t packed = 0;
    std::memcpy(&packed, pixel, sizeof packed);
    visit(pixel, packed);
  }
  std::uint8_t* last = PixelOfRow(row, width - 1);
  visit(last, std::uint32_t{last[0]} | std::uint32_t{last[1]} << 8 | std::uint32_t{last[2]} << 16);
}
