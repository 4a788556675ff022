#pragma once

#include "engine/RasterRows.h"

// The photo-like picture the picture benchmarks work on, 8192 x 8192: gradients across it in
// each channel, plus noise of +-16 from a xorshift generator.
inline constexpr int kPhotoSide = 8192;

// Paints it into the top-left kPhotoSide x kPhotoSide pixels of `raster`, which must hold them.
void PaintPhoto(RasterRows& raster);
