#pragma once

// Small picture files made byte by byte, for the formats and variants Qt does not write.

#include <cstdint>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// A GIF89a of frames covering the whole screen, each given as palette indices row by row, top
// first. The palette (0xRRGGBB colours) is padded with black to 256 entries. transparent is the
// index every frame's graphic control extension marks transparent, or -1 for none.
Bytes MakeGif(int width, int height, const std::vector<std::uint32_t>& palette,
              const std::vector<std::vector<std::uint8_t>>& frames, int transparent);

// An 8-bit RLE BMP (BI_RLE8) with the palette (0xRRGGBB) and codes as its compressed data.
Bytes MakeRle8Bmp(int width, int height, const std::vector<std::uint32_t>& palette,
                  const Bytes& codes);

// A 32-bit BMP with a V4 header whose masks include alpha; pixels as 0xAARRGGBB, rows top
// first.
Bytes MakeAlphaBmp(int width, int height, const std::vector<std::uint32_t>& pixels);

// The headers of a 24-bit BMP of width x height pixels, without the pixels.
Bytes MakeBmpHeaders(int width, int height);

// The start of an 8-bit RGB PNG of width x height pixels: the signature, the header chunk and
// the beginning of a data chunk, but no pixels.
Bytes MakePngStart(std::uint32_t width, std::uint32_t height);

// An EXIF block (a little-endian TIFF header and one directory) recording orientation (1 to 8).
Bytes MakeExif(int orientation);

// jpeg with an EXIF segment recording orientation (1 to 8) right after its start marker.
Bytes WithExifOrientation(const Bytes& jpeg, int orientation);

// png with a chunk of that type and data right after its header chunk.
Bytes WithPngChunk(const Bytes& png, std::string_view type, const Bytes& data);

// A simple (one-chunk) WebP file of width x height pixels made extended, with an EXIF chunk of
// exif after its image.
Bytes WithWebpExif(const Bytes& webp, int width, int height, const Bytes& exif);
