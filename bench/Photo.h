#pragma once

#include "bench/PhotoRecipe.h"
#include "toolkit/graphics/Bitmap.h"

// The 8192 x 8192 photo-like picture the picture benchmarks work on (PhotoRecipe.h), as a
// bitmap. Made at the first call.
const TBitmap& Photo();
