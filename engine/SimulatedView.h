#pragma once

#include "engine/ProgressCallback.h"
#include "engine/RasterRows.h"
#include "engine/VisionDeficiency.h"

// The rows a thread of the view takes at a time.
inline constexpr int kViewChunkRows = 16;

// Writes into `destination` the `source` picture as the view shows it, every pixel as
// SimulatedColour gives it; the padding of destination's rows is left alone. Destination may be
// source itself, which then becomes the simulated picture. After each row, progress is told
// the count of pixels done so far (Width() * (y + 1)), on the calling thread; if it throws, the
// rows it was told of are done and the call ends with its exception.
// Throws std::invalid_argument, writing nothing, when the two pictures differ in size, and as
// ViewMatrix does.
void SimulateView(RasterRows& source, RasterRows& destination, const VisionView& view,
                  const ProgressCallback& progress);

// The same result pixel by pixel through SimulatedColour; the oracle for tests and benchmarks.
void SimulateViewReference(RasterRows& source, RasterRows& destination, const VisionView& view,
                           const ProgressCallback& progress);
