#pragma once

#include "toolkit/base/Exceptions.h"

#include <cstdint>
#include <memory>
#include <string>

class TBitmap;

// The most pixels a picture may have to be opened (16384 x 16384, for example).
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 28;

// A picture file that was not opened: nothing of it was kept.
class EFOpenError : public Exception {
public:
  using Exception::Exception;
};

// An opened picture, and what opening did to its colours.
struct TOpenedPicture {
  std::unique_ptr<TBitmap> bitmap;
  // The colour profile the picture's colours were converted to sRGB from ("Display P3"); empty
  // when they are the file's own values.
  std::string convertedFrom;
};

// Reads a PNG, JPEG, BMP, GIF (its first frame), WebP or TIFF file into a new 24-bit bitmap,
// turned as the file's orientation asks (EXIF, also in PNG and WebP files); the format is told by
// the file's content, not its name. A picture with an embedded colour profile other than sRGB is
// converted to sRGB (a PNG's gAMA, cHRM or sRGB chunk is no such profile); any other keeps its
// values. Transparent pixels are laid over white, channels of more than 8 bits rounded to the
// nearest 8-bit value, grey and palette pictures expanded.
//
// Throws EFOpenError "Cannot open "<full path of fileName>": <reason>", returning nothing:
// - "the picture is too large: W x H pixels (at most 268435456)." for more than
//   kMaxPicturePixels, known from the file's header before any pixel is decoded (for a GIF,
//   the logical screen its first frame is drawn on; for an animated WebP, its canvas);
// - "this kind of <format> picture is not supported" for a valid file of a variant Qt's reader
//   does not decode (a PNG of more than 1,000,000 pixels a side, a GIF of 16384 x 16384, a
//   16-bit CMYK or a tiled TIFF Qt fails on);
// - for a file that cannot be read, the system's reason in lower case when it cannot be opened
//   ("no such file or directory", "permission denied", "is a directory"), else "not a regular
//   file", "the file is empty", "not a picture in a format ShadeCube reads", "the file is truncated
//   or damaged" (also for a PNG chunk running past the end of the file, refused before
//   decoding, and a JPEG whose decoder warns of a premature end), "not enough memory for a
//   picture of W x H pixels" or "the file could not be read".
//
// While it reads, Qt's image reader may allocate up to 16 bytes a pixel of the size the
// header claims for one picture (the widest format Qt decodes to), 4 GiB at the most; the
// process's own allocation limit is restored afterwards. Call it from the UI thread only.
TOpenedPicture OpenPictureFile(const std::string& fileName);

// The pixels of OpenPictureFile alone, for callers that show no colour facts.
std::unique_ptr<TBitmap> ReadPictureFile(const std::string& fileName);

// A file dialog filter naming the file patterns of the formats ReadPictureFile reads on this
// machine: "Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff)" when Qt has all its
// readers.
std::string PictureFileFilter();
