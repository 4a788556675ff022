#pragma once

#include "bench/PhotoPixels.h"
#include "toolkit/graphics/Bitmap.h"

// The kPhotoSide x kPhotoSide photo-like picture of PaintPhoto, made at the first call.
const TBitmap& Photo();
