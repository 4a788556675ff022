#pragma once

#include "engine/ColourValue.h"
#include "engine/ProgressCallback.h"
#include "engine/RasterRows.h"
#include "engine/VisionDeficiency.h"

// What a confusable scan looks for: the colours a viewer of `view` cannot tell from `pick`,
// those whose colour as the view shows it lies within `distance` deltaE OK of the pick's.
struct Confusable {
  VisionView view;
  ColourValue pick;
  double distance = 0;
};

// Turns white every pixel of `raster` whose colour before the scan is confusable with the
// pick: DeltaEOk(OkLabOf(SimulatedColour(pixel)), OkLabOf(SimulatedColour(pick))) <= distance.
// After each row, progress is told the count of pixels examined so far (Width() * (y + 1)),
// on the calling thread; if it throws, the rows it was told of are scanned and the call ends
// with its exception. Throws as ViewMatrix does, changing nothing.
void ScanConfusable(RasterRows& raster, const Confusable& confusable,
                    const ProgressCallback& progress);

// That formula pixel by pixel; the oracle for tests and benchmarks. The two agree on every
// pixel but those whose distance equals `distance` to within its last bits, which may go
// either way.
void ScanConfusableReference(RasterRows& raster, const Confusable& confusable,
                             const ProgressCallback& progress);
