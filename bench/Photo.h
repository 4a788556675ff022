#pragma once

#include "bench/PhotoPixels.h"
#include "toolkit/graphics/Bitmap.h"

// The photo of PhotoPixels.h as a bitmap, made at the first call.
const TBitmap& Photo();
