#pragma once

#include "engine/ColourSet.h"
#include "engine/RasterRows.h"

// The colours of a picture's pixels (its number of distinct colours is the set's Count()).
// Each pixel is read once, on all the processors the process may use for a large picture.
ColourSet DistinctColours(RasterRows& picture);

// The same set pixel by pixel on the calling thread; the oracle for tests and benchmarks.
ColourSet DistinctColoursReference(RasterRows& picture);
