#pragma once

#include "engine/ColourSet.h"
#include "engine/ProgressCallback.h"
#include "engine/RasterRows.h"

// A picture's colours on the cube: the cube (CubeGenerator's layout) in the top-left 4096 x
// 4096 pixels of `cube`, with every colour not in `colours` white. Given the set of the cube's
// own colours it is the cube itself. Reports the count of pixels written after each row of
// 4096 (4096, 8192, ..., 16,777,216), on the calling thread; the rows are written on all the
// processors the process may use. Throws as RequireCubeFits, writing nothing.
void PaintColourFootprint(const ColourSet& colours, RasterRows& cube,
                          const ProgressCallback& progress);

// The same from the picture itself: the plain cube, then every pixel whose colour no pixel of
// `picture` has turned white, one by one; the oracle for tests and benchmarks.
void PaintColourFootprintReference(RasterRows& picture, RasterRows& cube,
                                   const ProgressCallback& progress);
