#include "ShadeBandScan.h"

#include "RowChunks.h"
#include "ShadeArithmetic.h"
#include "ShadeSet.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// The three bytes of pixel x of a row.
std::uint8_t* PixelAt(std::uint8_t* row, int x) {
  return row + 3 * static_cast<std::ptrdiff_t>(x);
}

void Whiten(std::uint8_t* pixel) {
  pixel[0] = 0xFF;
  pixel[1] = 0xFF;
  pixel[2] = 0xFF;
}

static_assert(std::endian::native == std::endian::little,
              "a pixel's bytes are read as one little-endian word");

void WhitenShadesInRow(std::uint8_t* row, int width, const ShadeSet& shades) {
  if (width == 0) {
    return;
  }
  // Four bytes hold a pixel and the next one's blue byte; the row's last pixel has no next.
  for (int x = 0; x < width - 1; ++x) {
    std::uint8_t* pixel = PixelAt(row, x);
    std::uint32_t packed = 0;
    std::memcpy(&packed, pixel, sizeof packed);
    if (shades.ContainsPacked(packed)) {
      Whiten(pixel);
    }
  }
  std::uint8_t* last = PixelAt(row, width - 1);
  if (shades.Contains(last[0], last[1], last[2])) {
    Whiten(last);
  }
}

}  // namespace

void ScanShadeBand(RasterRows& raster, const ShadeBand& band, const ProgressCallback& progress) {
  const int width = raster.Width();
  const int height = raster.Height();
  const std::vector<std::uint8_t*> rows = RowPointers(raster, height);
  const ShadeSet shades(band);
  const auto work = [&](int firstRow, int endRow) {
    if (shades.Empty()) {
      return;
    }
    for (int y = firstRow; y < endRow; ++y) {
      WhitenShadesInRow(rows[static_cast<std::size_t>(y)], width, shades);
    }
  };
  const auto chunkDone = [&](int firstRow, int endRow) {
    for (int y = firstRow; y < endRow; ++y) {
      progress(width * (y + 1));
    }
  };
  ForEachRowChunk(height, kScanChunkRows,
                  shades.Empty() ? 1 : ThreadsForPixels(static_cast<long long>(width) * height),
                  work, chunkDone);
}

void ScanShadeBandReference(RasterRows& raster, const ShadeBand& band,
                            const ProgressCallback& progress) {
  std::int32_t count = 0;
  for (int y = 0; y < raster.Height(); ++y) {
    std::uint8_t* row = raster.ScanLine(y);
    for (int x = 0; x < raster.Width(); ++x) {
      std::uint8_t* pixel = PixelAt(row, x);
      const ColourValue colour = ColourValue::FromChannels(pixel[2], pixel[1], pixel[0]);
      // No percentage at all when end < start.
      for (int p = band.start; p <= band.end; ++p) {
        const auto percent = static_cast<std::uint8_t>(p);
        if (colour == LightenColor(band.target, percent)) {
          Whiten(pixel);
        }
        if (colour == DarkenColor(band.target, percent)) {
          Whiten(pixel);
        }
      }
      ++count;
    }
    progress(count);
  }
}
