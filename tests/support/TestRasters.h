#pragma once

#include "engine/ColourValue.h"
#include "engine/CubeGenerator.h"
#include "tests/support/BufferRaster.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

// The blue, green and red bytes of pixel (x, y).
inline std::uint8_t* PixelOf(BufferRaster& raster, int x, int y) {
  return raster.ScanLine(y) + 3 * static_cast<std::ptrdiff_t>(x);
}
inline const std::uint8_t* PixelOf(const BufferRaster& raster, int x, int y) {
  return raster.ScanLine(y) + 3 * static_cast<std::ptrdiff_t>(x);
}

// Paints pixel (x, y) with the three channels of colour.
inline void Paint(BufferRaster& raster, int x, int y, ColourValue colour) {
  std::uint8_t* pixel = PixelOf(raster, x, y);
  pixel[0] = colour.Blue();
  pixel[1] = colour.Green();
  pixel[2] = colour.Red();
}

// "" when both rasters have the same size and pixels, else where and how they first differ.
inline std::string FirstDifference(const BufferRaster& actual, const BufferRaster& expected) {
  std::ostringstream text;
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
    text << "size " << actual.Width() << "x" << actual.Height() << " instead of "
         << expected.Width() << "x" << expected.Height();
    return text.str();
  }
  for (int y = 0; y < actual.Height(); ++y) {
    for (int x = 0; x < actual.Width(); ++x) {
      const std::uint8_t* a = PixelOf(actual, x, y);
      const std::uint8_t* e = PixelOf(expected, x, y);
      if (!std::equal(a, a + 3, e)) {
        text << "pixel (" << x << ", " << y << ") has blue, green, red " << int{a[0]} << ", "
             << int{a[1]} << ", " << int{a[2]} << " instead of " << int{e[0]} << ", " << int{e[1]}
             << ", " << int{e[2]};
        return text.str();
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

// The cube as the shipped generator makes it, made once for the whole test program.
inline const BufferRaster& GeneratedCube() {
  static const BufferRaster cube = [] {
    BufferRaster raster(kCubeSide, kCubeSide);
    GenerateCube(raster, [](std::int32_t) {});
    return raster;
  }();
  return cube;
}
