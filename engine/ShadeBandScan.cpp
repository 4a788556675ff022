#include "engine/ShadeBandScan.h"

#include "engine/RowChunks.h"
#include "engine/ShadeArithmetic.h"
#include "engine/ShadeRowScan.h"
#include "engine/ShadeSet.h"
#include "engine/WhitenMatchingPixels.h"

#include <cstddef>
#include <vector>

void ScanShadeBand(RasterRows& raster, const ShadeBand& band, const ProgressCallback& progress) {
  const int width = raster.Width();
  const int height = raster.Height();
  const std::vector<std::uint8_t*> rows = RowPointers(raster, height);
  const ShadeSet shades(band);
  const ShadeRowScan scanRow = FastestShadeRowScan();
  const auto work = [&](int firstRow, int endRow) {
    if (shades.Empty()) {
      return;
    }
    for (int y = firstRow; y < endRow; ++y) {
      scanRow(rows[static_cast<std::size_t>(y)], width, shades);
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
  const auto isShade = [&band](ColourValue colour) {
    // No percentage at all when end < start.
    for (int p = band.start; p <= band.end; ++p) {
      const auto percent = static_cast<std::uint8_t>(p);
      if (colour == LightenColor(band.target, percent) ||
          colour == DarkenColor(band.target, percent)) {
        return true;
      }
    }
    return false;
  };
  WhitenMatchingPixels(raster, isShade, progress);
}
