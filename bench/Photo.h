#pragma once

#include "Bitmap.h"
#include "PhotoPixels.h"

// The photo of PhotoPixels.h as a bitmap, made at the first call.
const TBitmap& Photo();
