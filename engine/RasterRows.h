#pragma once

#include <cstddef>
#include <cstdint>

// The engine's view of a raster: rows of 24-bit pixels, 3 bytes each in blue, green, red
// order, rows addressed from the top.
class RasterRows {
public:
  virtual ~RasterRows() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // The bytes of row y (at least 3 * Width()). Throws std::out_of_range with the message
  // "Scan line index out of range" when y is not in 0..Height()-1.
  virtual std::uint8_t* ScanLine(int y) = 0;
};

// The bytes of one row of width pixels of bytesPerPixel each, padded to a whole number of
// 4-byte words: the row size of every raster here and of a BMP file. width, bytesPerPixel >= 0.
constexpr std::size_t PaddedRowBytes(int width, int bytesPerPixel) {
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bytesPerPixel) + 3) / 4 * 4;
}
