#pragma once

#include "engine/RasterRows.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A 24-bit raster over a plain buffer, rows padded to 4 bytes; for tests and benchmarks.
class BufferRaster final : public RasterRows {
public:
  // New pixels are black. Throws std::invalid_argument for a negative size.
  BufferRaster(int width, int height);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  std::uint8_t* ScanLine(int y) override;
  const std::uint8_t* ScanLine(int y) const;

  std::size_t Stride() const { return stride_; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
  int width_;
  int height_;
  std::size_t stride_;
  std::vector<std::uint8_t> bytes_;
};
