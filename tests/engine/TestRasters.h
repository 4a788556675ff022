#pragma once

#include "BufferRaster.h"

#include <cstdint>
#include <random>
#include <sstream>
#include <string>

// "" when both rasters have the same size and pixels, else where and how they first differ.
inline std::string FirstDifference(const BufferRaster& actual, const BufferRaster& expected) {
  std::ostringstream text;
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
    text << "size " << actual.Width() << "x" << actual.Height() << " instead of "
         << expected.Width() << "x" << expected.Height();
    return text.str();
  }
  for (int y = 0; y < actual.Height(); ++y) {
    const std::uint8_t* a = actual.ScanLine(y);
    const std::uint8_t* e = expected.ScanLine(y);
    for (int x = 0; x < actual.Width(); ++x) {
      for (int i = 0; i < 3; ++i) {
        if (a[3 * x + i] != e[3 * x + i]) {
          text << "pixel (" << x << ", " << y << ") has blue, green, red " << int{a[3 * x]} << ", "
               << int{a[3 * x + 1]} << ", " << int{a[3 * x + 2]} << " instead of " << int{e[3 * x]}
               << ", " << int{e[3 * x + 1]} << ", " << int{e[3 * x + 2]};
          return text.str();
        }
      }
    }
  }
  return "";
}

// Every byte of every row, padding included, set to a seeded pseudo-random value.
inline void FillRandomly(BufferRaster& raster, std::uint32_t seed) {
  std::mt19937 random(seed);
  for (int y = 0; y < raster.Height(); ++y) {
    std::uint8_t* row = raster.ScanLine(y);
    for (std::size_t i = 0; i < raster.Stride(); ++i) {
      row[i] = static_cast<std::uint8_t>(random());
    }
  }
}
