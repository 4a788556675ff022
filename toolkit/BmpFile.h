#pragma once

#include <string>

class TBitmap;

// Writes a bitmap with pixels as a BMP file with no colour table: the 14-byte file header,
// the 40-byte BITMAPINFOHEADER (positive height, BI_RGB, 24 or 32 bits a pixel as the bitmap
// has), then the rows bottom first, each padded with zero bytes to a multiple of 4.
//
// The file is written under a temporary name created exclusively in the same directory and
// renamed to fileName only once complete, so an existing file is either replaced whole or
// left as it was; on any failure the temporary file is removed.
// Throws EFCreateError "Cannot create file "<full path of fileName>". <system's reason>" when
// the temporary file cannot be created, EWriteError "Stream write error" when writing, closing
// or renaming fails, and EInvalidArgument when the image exceeds the format's 4 GiB.
void WriteBmpFile(const std::string& fileName, const TBitmap& bitmap);
