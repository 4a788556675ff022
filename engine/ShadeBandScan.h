#pragma once

#include "engine/ColourValue.h"
#include "engine/ProgressCallback.h"
#include "engine/RasterRows.h"

#include <cstdint>

// The shades a scan looks for: target lightened and darkened by every percentage p from
// start to end inclusive, counted in 8 bits (no shades at all when end < start).
struct ShadeBand {
  ColourValue target;
  std::uint8_t start = 0;
  std::uint8_t end = 0;
};

// The rows a thread of the scan takes at a time.
inline constexpr int kScanChunkRows = 16;

// Turns white every pixel of `raster` whose colour before the scan equals a shade of `band`.
// Every column of every row is examined; after each row, progress is told the count of
// pixels examined so far (Width() * (y + 1)).
void ScanShadeBand(RasterRows& raster, const ShadeBand& band, const ProgressCallback& progress);

// The same result by testing each pixel against LightenColor and DarkenColor at every
// percentage; the oracle for tests and benchmarks.
void ScanShadeBandReference(RasterRows& raster, const ShadeBand& band,
                            const ProgressCallback& progress);
