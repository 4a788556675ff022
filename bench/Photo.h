#pragma once

#include "toolkit/graphics/Bitmap.h"

// The 8192 x 8192 photo-like picture the picture benchmarks work on: gradients across it in
// each channel, plus noise of +-16 from a xorshift generator. Made at the first call.
inline constexpr int kPhotoSide = 8192;
const TBitmap& Photo();
