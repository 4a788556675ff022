#pragma once

#include "engine/RasterRows.h"

// The side of the photo-like picture the picture benchmarks work on.
inline constexpr int kPhotoSide = 8192;

// Paints raster photo-like: gradients across it in each channel, plus noise of +-16 from a
// xorshift generator seeded the same every time.
void PaintPhoto(RasterRows& raster);
