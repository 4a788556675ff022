#pragma once

#include <string>

class TBitmap;

// Writes a bitmap with pixels as a PNG file: 8-bit RGB, no alpha, no palette, compressed at
// zlib's default level. The file appears complete or not at all (see ReplaceFile):
// an existing file of that name is replaced only after the new one is fully written.
// Throws EFCreateError "Cannot create file "<full path>". <reason>" or EWriteError
// "Stream write error" (also when the picture cannot be encoded), leaving any existing file
// untouched. An empty bitmap is refused with EInvalidArgument "Cannot save an empty picture",
// writing nothing.
void WritePngFile(const std::string& fileName, const TBitmap& bitmap);
