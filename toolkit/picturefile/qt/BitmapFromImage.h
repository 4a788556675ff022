#pragma once

#include <QImage>
#include <QImageIOHandler>

class RgbToSrgb;
class TBitmap;

// Copies a decoded picture into a 24-bit bitmap, turned the way its file asks
// (QImageIOHandler's orientation: mirrored left to right, flipped top to bottom, then turned a
// quarter clockwise); bitmap must already be 24-bit and of the turned size.
// Transparent pixels are laid over white, channels of more than 8 bits rounded to the nearest
// 8-bit value, grey and palette pictures expanded. The picture is read in bands of a few rows,
// so no full-size copy of it is made on the way, whatever its format; a large one is shared
// out between a few threads, all finished on return. Throws std::bad_alloc when a band cannot
// be converted for want of memory. With toSrgb, each row's colours are converted to sRGB by it
// once they are 24-bit.
void CopyIntoBitmap(const QImage& image, QImageIOHandler::Transformations orientation,
                    TBitmap& bitmap, const RgbToSrgb* toSrgb = nullptr);
