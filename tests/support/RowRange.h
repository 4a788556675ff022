#pragma once

#include "tests/support/BufferRaster.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

// Rows firstRow .. firstRow + height - 1 of a BufferRaster, seen as a raster of their own.
class RowRange final : public RasterRows {
public:
  RowRange(BufferRaster& whole, int firstRow, int height)
      : whole_(whole), firstRow_(firstRow), height_(height) {}

  int Width() const override { return whole_.Width(); }
  int Height() const override { return height_; }
  std::uint8_t* ScanLine(int y) override {
    if (y < 0 || y >= height_) {
      throw std::out_of_range("Scan line index out of range");
    }
    return whole_.ScanLine(firstRow_ + y);
  }

private:
  BufferRaster& whole_;
  int firstRow_;
  int height_;
};

// Runs work(firstRow, rowCount) on horizontal slices of `height` rows, one thread each on
// every core: the per-pixel references are slow on large pictures.
template <typename Work>
void ForEachSlice(int height, const Work& work) {
  const int slices =
      std::max(1, std::min(static_cast<int>(std::thread::hardware_concurrency()), height));
  std::vector<std::jthread> threads;
  for (int slice = 0; slice < slices; ++slice) {
    const int first = height * slice / slices;
    const int end = height * (slice + 1) / slices;
    threads.emplace_back([&work, first, end] { work(first, end - first); });
  }
}
