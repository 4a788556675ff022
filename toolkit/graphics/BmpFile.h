#pragma once

#include "toolkit/base/FileReplacement.h"

#include <string>

class TBitmap;

// Writes a bitmap with pixels as a BMP file with no colour table: the 14-byte file header,
// the 40-byte BITMAPINFOHEADER (positive height, BI_RGB, 24 or 32 bits a pixel as the bitmap
// has), then the rows bottom first, each padded with zero bytes to a multiple of 4. The file is
// written as ReplaceFile writes one, with its promises and errors.
// Throws EInvalidArgument, writing nothing: "Cannot save an empty picture" for a bitmap
// without pixels, "The picture is too large for a BMP file" beyond the format's 4 GiB.
void WriteBmpFile(const std::string& fileName, const TBitmap& bitmap,
                  TDurability durability = TDurability::Durable);
