#pragma once

#include "engine/ColourValue.h"
#include "engine/ProgressCallback.h"
#include "engine/RasterRows.h"

// The contrast map: every pixel of `raster` whose WCAG 2 contrast ratio against `background`
// is below leastRatio becomes the background colour, so that what remains is exactly the
// colours readable on it. Every column of every row is examined; after each row, progress is
// told the count of pixels examined so far (Width() * (y + 1)), on the calling thread. If
// progress throws, the rows it was told of are mapped and the exception comes out once the
// rows being mapped are done. Precondition: leastRatio is a number (not NaN). The top byte of
// background is ignored.
void MapContrast(RasterRows& raster, ColourValue background, double leastRatio,
                 const ProgressCallback& progress);

// The same result by ContrastRatio for each pixel; the oracle for tests and benchmarks.
void MapContrastReference(RasterRows& raster, ColourValue background, double leastRatio,
                          const ProgressCallback& progress);
