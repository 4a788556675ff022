#pragma once

#include "tests/support/ColourValuePrinter.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Colour.h"
#include "toolkit/graphics/Geometry.h"

#include <ostream>

// How the raster tests' values read in a failure message.
inline void PrintTo(const TPoint& point, std::ostream* os) {
  *os << "(" << point.X << ", " << point.Y << ")";
}

inline void PrintTo(const TRect& rect, std::ostream* os) {
  *os << "(" << rect.Left << ", " << rect.Top << ")-(" << rect.Right << ", " << rect.Bottom << ")";
}

// A colour unique to each pixel of a raster up to 200 x 150.
inline TColor PatternColour(int x, int y) {
  return TColor::FromChannels(10 + x, 100 + y, 7 * x + 3 * y);
}

inline void FillPattern(TBitmap& bitmap) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      bitmap.SetPixel(x, y, PatternColour(x, y));
    }
  }
}

inline void PrintTo(TPixelFormat format, std::ostream* os) {
  *os << (format == TPixelFormat::pf24bit ? "pf24bit" : "pf32bit");
}
