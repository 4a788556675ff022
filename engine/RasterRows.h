#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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

// The bytes of rows 0..rowCount-1, fetched on the calling thread: a raster need not hand out
// rows safely from other threads, so workers use these.
inline std::vector<std::uint8_t*> RowPointers(RasterRows& raster, int rowCount) {
  std::vector<std::uint8_t*> rows(static_cast<std::size_t>(rowCount));
  for (int y = 0; y < rowCount; ++y) {
    rows[static_cast<std::size_t>(y)] = raster.ScanLine(y);
  }
  return rows;
}
