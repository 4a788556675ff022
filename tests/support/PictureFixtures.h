#pragma once

// Small picture files made byte by byte, for the formats and variants Qt does not write.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// A GIF89a of frames covering the whole screen, each given as palette indices row by row, top
// first. The palette (0xRRGGBB colours) is padded with black to 256 entries. transparent is the
// index every frame's graphic control extension marks transparent, or -1 for none.
Bytes MakeGif(int width, int height, const std::vector<std::uint32_t>& palette,
              const std::vector<std::vector<std::uint8_t>>& frames, int transparent);

// The same on a logical screen of screenWidth x screenHeight pixels, the frames at its top-left
// corner; the screen's background is palette index 0.
Bytes MakeGifOnScreen(int screenWidth, int screenHeight, int width, int height,
                      const std::vector<std::uint32_t>& palette,
                      const std::vector<std::vector<std::uint8_t>>& frames, int transparent);

// An 8-bit RLE BMP (BI_RLE8) with the palette (0xRRGGBB) and codes as its compressed data.
Bytes MakeRle8Bmp(int width, int height, const std::vector<std::uint32_t>& palette,
                  const Bytes& codes);

// A 32-bit BMP with a V4 header whose masks include alpha; pixels as 0xAARRGGBB, rows top
// first.
Bytes MakeAlphaBmp(int width, int height, const std::vector<std::uint32_t>& pixels);

// A 24-bit BMP stored top row first (a negative height); pixels as 0xRRGGBB, rows top first.
Bytes MakeTopDownBmp(int width, int height, const std::vector<std::uint32_t>& pixels);

// The headers of a 24-bit BMP of width x height pixels, without the pixels.
Bytes MakeBmpHeaders(int width, int height);

// The start of an 8-bit RGB PNG of width x height pixels: the signature, the header chunk and
// the beginning of a data chunk, but no pixels.
Bytes MakePngStart(std::uint32_t width, std::uint32_t height);

// A complete 8-bit grey PNG of width x height pixels, all of one value.
Bytes MakeGreyPng(std::uint32_t width, std::uint32_t height, std::uint8_t value);

// A 1 x 1 PNG's signature and header chunk, then a chunk of the type declaring 2^31 - 1 bytes,
// the file padded to fileSize bytes.
Bytes MakePngWithOverlongChunk(const std::string& type, std::size_t fileSize);

// An animated WebP of one frame on a canvas of canvasWidth x canvasHeight pixels (transparent
// around it): the frame is the image data of webp, a simple WebP file of width x height pixels,
// at the canvas's top-left corner.
Bytes MakeAnimatedWebp(int canvasWidth, int canvasHeight, const Bytes& webp, int width, int height);

// An uncompressed 8-bit RGB TIFF of 16 x 16 pixels stored as one tile, every pixel 0xRRGGBB.
Bytes MakeTiledTiff(std::uint32_t rgb);

// An uncompressed 16-bit CMYK TIFF of width x height pixels, stored as one strip, all of one ink.
Bytes MakeCmyk16Tiff(int width, int height);
// An EXIF block (a little-endian TIFF header and one directory) recording orientation (1 to 8).
Bytes MakeExif(int orientation);

// jpeg with an EXIF segment recording orientation (1 to 8) right after its start marker.
Bytes WithExifOrientation(const Bytes& jpeg, int orientation);

// png with a chunk of that type and data right after its header chunk.
Bytes WithPngChunk(const Bytes& png, std::string_view type, const Bytes& data);

// A simple (one-chunk) WebP file of width x height pixels made extended, with an EXIF chunk of
// exif after its image.
Bytes WithWebpExif(const Bytes& webp, int width, int height, const Bytes& exif);
