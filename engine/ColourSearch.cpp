#include "engine/ColourSearch.h"

#include "engine/RowChunks.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr int kChunkRows = 16;

// Pixels tested together: a block is 48 bytes, a whole number of pixels and of 16-byte vectors.
constexpr int kBlockPixels = 16;
constexpr int kBlockBytes = 3 * kBlockPixels;

// The pixel's bytes in raster order (blue, green, red) repeated over a block, as three views
// shifted by 0, 1 and 2 bytes, and a mask of the bytes where a pixel starts. Byte i of a block
// starts a match when it and the next two equal the three views at i and i is a pixel start;
// the loop reads consecutive bytes, so the compiler turns it into vector compares.
struct BlockPattern {
  explicit BlockPattern(ColourValue colour) {
    const std::uint8_t bytes[3] = {colour.Blue(), colour.Green(), colour.Red()};
    for (int i = 0; i < kBlockBytes; ++i) {
      at[i] = bytes[i % 3];
      next[i] = bytes[(i + 1) % 3];
      afterNext[i] = bytes[(i + 2) % 3];
      pixelStart[i] = i % 3 == 0 ? 1 : 0;
    }
  }

  // True when one of the block's pixels has the colour. Reads 2 bytes beyond the block.
  bool InBlock(const std::uint8_t* block) const {
    std::uint8_t found = 0;
    for (int i = 0; i < kBlockBytes; ++i) {
      found |= static_cast<std::uint8_t>((block[i] == at[i]) & (block[i + 1] == next[i]) &
                                         (block[i + 2] == afterNext[i]) & pixelStart[i]);
    }
    return found != 0;
  }

  bool IsPixel(const std::uint8_t* pixel) const {
    return pixel[0] == at[0] && pixel[1] == at[1] && pixel[2] == at[2];
  }

  std::uint8_t at[kBlockBytes];
  std::uint8_t next[kBlockBytes];
  std::uint8_t afterNext[kBlockBytes];
  std::uint8_t pixelStart[kBlockBytes];
};

// The column of the first pixel of the colour in a row of `width` pixels (3 * width bytes), or
// -1.
int FirstInRow(const std::uint8_t* row, int width, const BlockPattern& pattern) {
  int x = 0;
  // Whole blocks while the 2 bytes read beyond one still lie in the row; a block with a match
  // leaves the rest to the pixel loop, which finds it within the block.
  while (x + kBlockPixels < width && !pattern.InBlock(row + 3 * static_cast<std::ptrdiff_t>(x))) {
    x += kBlockPixels;
  }
  for (; x < width; ++x) {
    if (pattern.IsPixel(row + 3 * static_cast<std::ptrdiff_t>(x))) {
      return x;
    }
  }
  return -1;
}

}  // namespace

std::optional<PixelPosition> FindColour(RasterRows& raster, ColourValue colour) {
  const int width = raster.Width();
  const int height = raster.Height();
  const std::vector<std::uint8_t*> rows = RowPointers(raster, height);
  const BlockPattern pattern(colour);
  // Chunks run out of order; each keeps the earliest match as a row-order index y * width + x,
  // and a chunk that starts beyond the best so far is skipped: it cannot hold an earlier one.
  const long long none = static_cast<long long>(width) * height;
  std::atomic<long long> earliest{none};
  const auto work = [&](int firstRow, int endRow) {
    for (int y = firstRow; y < endRow; ++y) {
      if (static_cast<long long>(y) * width > earliest.load(std::memory_order_relaxed)) {
        return;
      }
      const int x = FirstInRow(rows[static_cast<std::size_t>(y)], width, pattern);
      if (x >= 0) {
        const long long found = static_cast<long long>(y) * width + x;
        long long best = earliest.load(std::memory_order_relaxed);
        while (found < best && !earliest.compare_exchange_weak(best, found)) {
        }
        return;
      }
    }
  };
  ForEachRowChunk(height, kChunkRows, ThreadsForPixels(static_cast<long long>(width) * height),
                  work, [](int, int) {});
  const long long found = earliest.load();
  if (found == none) {
    return std::nullopt;
  }
  return PixelPosition{static_cast<int>(found % width), static_cast<int>(found / width)};
}
