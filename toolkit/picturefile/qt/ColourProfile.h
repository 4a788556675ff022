#pragma once

#include "engine/RgbToSrgb.h"

#include <QImage>

#include <optional>
#include <string>

// How a picture's colours become sRGB.
struct TSrgbConversion {
  // The profile's name: its description ("Display P3", "Adobe RGB (1998)"); empty when the
  // colours stay as they are.
  std::string from;
  // Set when the conversion is left to the rows as they are copied out of the picture (see
  // CopyIntoBitmap); otherwise the picture itself has been converted.
  std::optional<RgbToSrgb> rows;
};

// Converts a picture whose colour space is a profile other than sRGB to sRGB: an opaque 8-bit
// one by the rows' conversion returned, made from Qt's own transformations of its profile, any
// other in place by Qt. A picture without a colour space, or in sRGB, is left exactly as it is.
// The picture may become null for want of memory.
TSrgbConversion ConvertToSrgb(QImage& image);
