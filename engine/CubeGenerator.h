#pragma once

#include "engine/ProgressCallback.h"
#include "engine/RasterRows.h"

// The colour cube: 16 x 16 tiles of 256 x 256 pixels, each 24-bit colour exactly once.
inline constexpr int kCubeSide = 4096;

// Throws std::invalid_argument "The colour cube needs a raster of at least 4096 x 4096 pixels,
// got W x H" for a raster smaller than the cube.
void RequireCubeFits(const RasterRows& raster);

// Writes the cube into the top-left 4096 x 4096 pixels of `raster` and reports the count of
// pixels written after every row of 256 pixels: 65,536 calls with 256, 512, ..., 16,777,216,
// on the calling thread, never ahead of the rows written (counted from the top). The rows are
// written on all the processors the process may use. Throws std::invalid_argument, writing
// nothing, if the raster is smaller than the cube; an exception from progress ends the run
// with it once the rows being written are done.
void GenerateCube(RasterRows& raster, const ProgressCallback& progress);

// The same result by the plain per-pixel loop, tile by tile; the oracle for tests and
// benchmarks.
void GenerateCubeReference(RasterRows& raster, const ProgressCallback& progress);
