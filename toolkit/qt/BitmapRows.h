#pragma once

#include "toolkit/graphics/Bitmap.h"

#include <QImage>

// The bitmap's own rows seen as a QImage, without a copy: 24-bit rows are blue, green, red,
// 32-bit rows blue, green, red, unused, which is Qt's RGB32 on a little-endian machine. Valid
// while the bitmap lives unchanged.
inline QImage RowsOf(const TBitmap& bitmap) {
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "32-bit rows are read as Qt's RGB32");
  const QImage::Format format =
      bitmap.PixelFormat() == TPixelFormat::pf24bit ? QImage::Format_BGR888 : QImage::Format_RGB32;
  // The bitmap keeps its rows in one block, each BytesPerLine after the one before.
  return QImage(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(), bitmap.BytesPerLine(), format);
}
