#pragma once

#include "engine/ShadeSet.h"

#include <cstddef>
#include <cstdint>

// The three bytes of pixel x of a row, in blue, green, red order.
inline std::uint8_t* PixelOfRow(std::uint8_t* row, int x) {
  return row + 3 * static_cast<std::ptrdiff_t>(x);
}

inline void WhitenPixel(std::uint8_t* pixel) {
  pixel[0] = 0xFF;
  pixel[1] = 0xFF;
  pixel[2] = 0xFF;
}

// Turns white every pixel of one row (width pixels of 3 bytes) whose colour is in shades.
using ShadeRowScan = void (*)(std::uint8_t* row, int width, const ShadeSet& shades);

// Pixel by pixel; the plain kernel the faster one must agree with.
void WhitenShadesInRowPlain(std::uint8_t* row, int width, const ShadeSet& shades);

// Eight pixels at a time with AVX2, or nullptr where the processor or the build has none.
ShadeRowScan VectorShadeRowScan();

// The fastest kernel this processor runs.
ShadeRowScan FastestShadeRowScan();
