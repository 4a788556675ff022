#pragma once

#include <cstdint>
#include <optional>

// What ShadeCube reads from picture files itself, where Qt's readers fall short. Each reads
// the file at the open descriptor with pread, leaving its offset untouched.

struct TPictureSize {
  std::int64_t width;
  std::int64_t height;
};

// The size a BMP file's header claims (Qt's reader will not tell a size above 16384 x 16384
// pixels); none for a header too short or of an unknown kind. A negative height stores the rows
// top first: the size's height is its magnitude.
std::optional<TPictureSize> BmpSize(int descriptor, std::uint64_t fileSize);

// The size a PNG file's header chunk claims; none when the file does not start with one.
// Qt's reader will not tell a size above 1,000,000 pixels a side.
std::optional<TPictureSize> PngSize(int descriptor, std::uint64_t fileSize);

// The size of a GIF file's logical screen, which Qt's decoder draws the first frame on (a side
// of 0 takes the frame's); none for a header too short.
std::optional<TPictureSize> GifScreenSize(int descriptor, std::uint64_t fileSize);

// The canvas size of an extended WebP file (one whose first chunk is VP8X, as in every
// animated one); none for a simple file, whose size Qt's reader tells without decoding.
std::optional<TPictureSize> WebpCanvasSize(int descriptor, std::uint64_t fileSize);

// PNG: the data of every chunk up to the end chunk lies within the file. A decoder sets aside
// the length a chunk declares before it finds the file shorter.
bool PngChunksWithinFile(int descriptor, std::uint64_t fileSize);

// TIFF: the first directory describes a picture stored in tiles, or as CMYK of more than 8
// bits a channel, which Qt's reader does not decode in every combination.
bool TiffTiledOrDeepCmyk(int descriptor, std::uint64_t fileSize);

// Qt's decoders accept the following formats even when they are cut short, filling the missing
// part with whatever they like: each check answers whether the file holds all the data its
// first picture needs. A file with more after that is complete.

// BMP: an uncompressed file holds every row its header promises; an RLE file reaches its
// end-of-picture code or its last row. Headers a decoder refuses by themselves count as
// complete.
bool BmpFileComplete(int descriptor, std::uint64_t fileSize);

// GIF: the first frame's image data ends with its block terminator.
bool GifFirstFrameComplete(int descriptor, std::uint64_t fileSize);

// JPEG: the decoder stopped at end, the byte after an end-of-image marker. A decoder that runs
// out of data stops at the end of the file instead, with no marker before it.
bool JpegEndsAt(int descriptor, std::uint64_t end);
