#include "tests/support/PictureFixtures.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace {

void Put16(Bytes& bytes, std::uint32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& bytes, std::uint32_t value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}

void PutBig32(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

void PutText(Bytes& bytes, std::string_view text) {
  for (const char c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c));
  }
}

void PutBytes(Bytes& bytes, std::initializer_list<std::uint8_t> values) {
  for (const std::uint8_t value : values) {
    bytes.push_back(value);
  }
}

void PutAll(Bytes& bytes, const Bytes& more) {
  for (const std::uint8_t value : more) {
    bytes.push_back(value);
  }
}

// LZW codes of 9 bits, least significant bit first.
class CodeWriter {
public:
  void Write(std::uint32_t code) {
    bits_ |= code << count_;
    count_ += 9;
    while (count_ >= 8) {
      bytes_.push_back(static_cast<std::uint8_t>(bits_));
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  Bytes Finish() {
    if (count_ > 0) {
      bytes_.push_back(static_cast<std::uint8_t>(bits_));
    }
    return bytes_;
  }

private:
  Bytes bytes_;
  std::uint32_t bits_ = 0;
  int count_ = 0;
};

// Every index as a code of its own, with a clear code often enough that the decoder's table
// never outgrows 9-bit codes.
Bytes LzwLiterals(const std::vector<std::uint8_t>& indices) {
  constexpr std::uint32_t kClear = 256;
  constexpr std::uint32_t kEnd = 257;
  CodeWriter codes;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i % 250 == 0) {
      codes.Write(kClear);
    }
    codes.Write(indices[i]);
  }
  codes.Write(kEnd);
  return codes.Finish();
}

void PutSubBlocks(Bytes& bytes, const Bytes& data) {
  for (std::size_t at = 0; at < data.size(); at += 255) {
    const std::size_t size = std::min<std::size_t>(255, data.size() - at);
    bytes.push_back(static_cast<std::uint8_t>(size));
    for (std::size_t i = at; i < at + size; ++i) {
      bytes.push_back(data[i]);
    }
  }
  bytes.push_back(0);
}

void PutPalette(Bytes& bytes, const std::vector<std::uint32_t>& palette, std::size_t entries,
                bool withReserved) {
  for (std::size_t i = 0; i < entries; ++i) {
    const std::uint32_t rgb = i < palette.size() ? palette[i] : 0;
    const auto red = static_cast<std::uint8_t>(rgb >> 16);
    const auto green = static_cast<std::uint8_t>(rgb >> 8);
    const auto blue = static_cast<std::uint8_t>(rgb);
    if (withReserved) {  // BMP: blue, green, red, reserved
      PutBytes(bytes, {blue, green, red, 0});
    } else {  // GIF: red, green, blue
      PutBytes(bytes, {red, green, blue});
    }
  }
}

// The 14-byte file header and the first 40 bytes of the info header; later fields follow.
Bytes BmpHeaders(std::uint32_t infoSize, std::uint32_t paletteBytes, int width, int height,
                 std::uint32_t bitsPerPixel, std::uint32_t compression, std::uint32_t dataSize) {
  const std::uint32_t dataOffset = 14 + infoSize + paletteBytes;
  Bytes bytes;
  PutText(bytes, "BM");
  Put32(bytes, dataOffset + dataSize);
  Put32(bytes, 0);
  Put32(bytes, dataOffset);
  Put32(bytes, infoSize);
  Put32(bytes, static_cast<std::uint32_t>(width));
  Put32(bytes, static_cast<std::uint32_t>(height));
  Put16(bytes, 1);
  Put16(bytes, bitsPerPixel);
  Put32(bytes, compression);
  Put32(bytes, dataSize);
  Put32(bytes, 2835);  // 72 dots an inch
  Put32(bytes, 2835);
  Put32(bytes, paletteBytes / 4);
  Put32(bytes, 0);
  return bytes;
}

std::uint32_t Crc32(const Bytes& bytes, std::size_t from) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = from; i < bytes.size(); ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
  }
  return ~crc;
}

// A PNG chunk: its length, type, data and CRC.
void PutPngChunk(Bytes& bytes, std::string_view type, const Bytes& data) {
  PutBig32(bytes, static_cast<std::uint32_t>(data.size()));
  const std::size_t chunk = bytes.size();
  PutText(bytes, type);
  PutAll(bytes, data);
  PutBig32(bytes, Crc32(bytes, chunk));
}

// The signature and the header chunk of an 8-bit PNG of the colour type (0 grey, 2 RGB).
Bytes PngHeader(std::uint32_t width, std::uint32_t height, std::uint8_t colourType) {
  Bytes bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBig32(header, width);
  PutBig32(header, height);
  PutBytes(header, {8, colourType, 0, 0, 0});  // 8 bits, deflate, adaptive, no interlace
  PutPngChunk(bytes, "IHDR", header);
  return bytes;
}

void PutLittle24(Bytes& bytes, std::uint32_t value) {
  Put16(bytes, value & 0xFFFF);
  bytes.push_back(static_cast<std::uint8_t>(value >> 16));
}

// A RIFF chunk: its type, length and data, padded to an even length.
void PutRiffChunk(Bytes& bytes, std::string_view type, const Bytes& data) {
  PutText(bytes, type);
  Put32(bytes, static_cast<std::uint32_t>(data.size()));
  PutAll(bytes, data);
  if (data.size() % 2 != 0) {
    bytes.push_back(0);
  }
}

// A TIFF directory entry of one value, or of several stored elsewhere in the file.
struct TiffEntry {
  std::uint16_t tag;
  std::uint16_t type;  // 3 SHORT, 4 LONG
  std::vector<std::uint32_t> values;
};

// A little-endian TIFF: the header, then data (so at offset 8), then the one directory and the
// values that do not fit in its entries.
Bytes MakeTiff(std::vector<TiffEntry> entries, const Bytes& data) {
  std::sort(entries.begin(), entries.end(),
            [](const TiffEntry& a, const TiffEntry& b) { return a.tag < b.tag; });
  Bytes bytes;
  PutText(bytes, std::string_view("II*\0", 4));
  const auto directory = static_cast<std::uint32_t>(8 + data.size() + data.size() % 2);
  Put32(bytes, directory);
  PutAll(bytes, data);
  bytes.resize(directory);
  std::uint32_t extra = directory + 2 + 12 * static_cast<std::uint32_t>(entries.size()) + 4;
  Bytes extras;
  Put16(bytes, static_cast<std::uint32_t>(entries.size()));
  for (const TiffEntry& entry : entries) {
    Bytes values;
    for (const std::uint32_t value : entry.values) {
      entry.type == 3 ? Put16(values, value) : Put32(values, value);
    }
    Put16(bytes, entry.tag);
    Put16(bytes, entry.type);
    Put32(bytes, static_cast<std::uint32_t>(entry.values.size()));
    if (values.size() <= 4) {
      values.resize(4);
      PutAll(bytes, values);
    } else {
      Put32(bytes, extra);
      PutAll(extras, values);
      extra += static_cast<std::uint32_t>(values.size());
    }
  }
  Put32(bytes, 0);  // no next directory
  PutAll(bytes, extras);
  return bytes;
}

}  // namespace

Bytes MakeGif(int width, int height, const std::vector<std::uint32_t>& palette,
              const std::vector<std::vector<std::uint8_t>>& frames, int transparent) {
  return MakeGifOnScreen(width, height, width, height, palette, frames, transparent);
}

Bytes MakeGifOnScreen(int screenWidth, int screenHeight, int width, int height,
                      const std::vector<std::uint32_t>& palette,
                      const std::vector<std::vector<std::uint8_t>>& frames, int transparent) {
  Bytes bytes;
  PutText(bytes, "GIF89a");
  Put16(bytes, static_cast<std::uint32_t>(screenWidth));
  Put16(bytes, static_cast<std::uint32_t>(screenHeight));
  PutBytes(bytes, {0xF7, 0, 0});  // a global table of 256 colours
  PutPalette(bytes, palette, 256, false);
  for (const std::vector<std::uint8_t>& frame : frames) {
    if (transparent >= 0) {  // graphic control extension: no delay, one transparent index
      PutBytes(bytes, {0x21, 0xF9, 4, 1, 0, 0, static_cast<std::uint8_t>(transparent), 0});
    }
    bytes.push_back(0x2C);
    Put16(bytes, 0);
    Put16(bytes, 0);
    Put16(bytes, static_cast<std::uint32_t>(width));
    Put16(bytes, static_cast<std::uint32_t>(height));
    bytes.push_back(0);  // no local table, not interlaced
    bytes.push_back(8);  // LZW minimum code size
    PutSubBlocks(bytes, LzwLiterals(frame));
  }
  bytes.push_back(0x3B);
  return bytes;
}

Bytes MakeRle8Bmp(int width, int height, const std::vector<std::uint32_t>& palette,
                  const Bytes& codes) {
  const auto paletteBytes = static_cast<std::uint32_t>(4 * palette.size());
  Bytes bytes =
      BmpHeaders(40, paletteBytes, width, height, 8, 1, static_cast<std::uint32_t>(codes.size()));
  PutPalette(bytes, palette, palette.size(), true);
  PutAll(bytes, codes);
  return bytes;
}

Bytes MakeAlphaBmp(int width, int height, const std::vector<std::uint32_t>& pixels) {
  const auto dataSize = static_cast<std::uint32_t>(4 * pixels.size());
  Bytes bytes = BmpHeaders(108, 0, width, height, 32, 3, dataSize);
  for (std::uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) {
    Put32(bytes, mask);
  }
  PutText(bytes, "BGRs");                // LCS_sRGB, little-endian
  bytes.resize(bytes.size() + 36 + 12);  // end points and gamma, unused for sRGB
  // Rows bottom first; 4 bytes a pixel need no padding.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      Put32(bytes, pixels[static_cast<std::size_t>(y * width + x)]);
    }
  }
  return bytes;
}

Bytes MakeTopDownBmp(int width, int height, const std::vector<std::uint32_t>& pixels) {
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
  Bytes bytes =
      BmpHeaders(40, 0, width, -height, 24, 0, rowBytes * static_cast<std::uint32_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::size_t rowStart = bytes.size();
    for (int x = 0; x < width; ++x) {
      const std::uint32_t rgb = pixels[static_cast<std::size_t>(y * width + x)];
      PutBytes(bytes, {static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(rgb >> 8),
                       static_cast<std::uint8_t>(rgb >> 16)});
    }
    bytes.resize(rowStart + rowBytes);
  }
  return bytes;
}

Bytes MakeBmpHeaders(int width, int height) {
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
  return BmpHeaders(40, 0, width, height, 24, 0, rowBytes * static_cast<std::uint32_t>(height));
}

Bytes MakePngStart(std::uint32_t width, std::uint32_t height) {
  Bytes bytes = PngHeader(width, height, 2);
  // A data chunk announcing more bytes than follow.
  PutBig32(bytes, 1000);
  PutText(bytes, "IDAT");
  PutBytes(bytes, {0x78, 0x9C});
  return bytes;
}

Bytes MakeGreyPng(std::uint32_t width, std::uint32_t height, std::uint8_t value) {
  // Each row: filter type 0, then its pixels.
  QByteArray rows;
  for (std::uint32_t y = 0; y < height; ++y) {
    rows.append('\0');
    rows.append(static_cast<qsizetype>(width), static_cast<char>(value));
  }
  // qCompress puts the uncompressed length before the zlib stream.
  const QByteArray compressed = qCompress(rows).mid(4);
  Bytes bytes = PngHeader(width, height, 0);
  PutPngChunk(bytes, "IDAT", Bytes(compressed.begin(), compressed.end()));
  PutPngChunk(bytes, "IEND", {});
  return bytes;
}

Bytes MakePngWithOverlongChunk(const std::string& type, std::size_t fileSize) {
  Bytes bytes = PngHeader(1, 1, 2);
  PutBig32(bytes, 0x7FFFFFFF);
  PutText(bytes, type);
  bytes.resize(fileSize, 'a');
  return bytes;
}

Bytes MakeAnimatedWebp(int canvasWidth, int canvasHeight, const Bytes& webp, int width,
                       int height) {
  Bytes features;
  PutBytes(features, {0x12, 0, 0, 0});  // animation and alpha
  PutLittle24(features, static_cast<std::uint32_t>(canvasWidth - 1));
  PutLittle24(features, static_cast<std::uint32_t>(canvasHeight - 1));
  Bytes animation;
  Put32(animation, 0);  // a transparent background
  Put16(animation, 0);  // looping for ever
  Bytes frame;
  PutLittle24(frame, 0);  // at the top-left corner
  PutLittle24(frame, 0);
  PutLittle24(frame, static_cast<std::uint32_t>(width - 1));
  PutLittle24(frame, static_cast<std::uint32_t>(height - 1));
  PutLittle24(frame, 100);  // 100 ms
  frame.push_back(0);
  // The frame's own chunks follow its RIFF header.
  frame.insert(frame.end(), webp.begin() + 12, webp.end());

  Bytes body;
  PutText(body, "WEBP");
  PutRiffChunk(body, "VP8X", features);
  PutRiffChunk(body, "ANIM", animation);
  PutRiffChunk(body, "ANMF", frame);
  Bytes bytes;
  PutText(bytes, "RIFF");
  Put32(bytes, static_cast<std::uint32_t>(body.size()));
  PutAll(bytes, body);
  return bytes;
}

Bytes MakeTiledTiff(std::uint32_t rgb) {
  constexpr std::uint32_t kSide = 16;
  Bytes tile;
  for (std::uint32_t i = 0; i < kSide * kSide; ++i) {
    PutBytes(tile, {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                    static_cast<std::uint8_t>(rgb)});
  }
  return MakeTiff({{256, 3, {kSide}},
                   {257, 3, {kSide}},
                   {258, 3, {8, 8, 8}},
                   {259, 3, {1}},  // uncompressed
                   {262, 3, {2}},  // RGB
                   {277, 3, {3}},
                   {284, 3, {1}},  // channels interleaved
                   {322, 3, {kSide}},
                   {323, 3, {kSide}},
                   {324, 4, {8}},
                   {325, 4, {static_cast<std::uint32_t>(tile.size())}}},
                  tile);
}

Bytes MakeCmyk16Tiff(int width, int height) {
  Bytes strip;
  for (int i = 0; i < width * height; ++i) {
    for (const std::uint32_t ink : {0u, 0x8000u, 0xFFFFu, 0u}) {
      Put16(strip, ink);
    }
  }
  const auto w = static_cast<std::uint32_t>(width);
  const auto h = static_cast<std::uint32_t>(height);
  return MakeTiff({{256, 3, {w}},
                   {257, 3, {h}},
                   {258, 3, {16, 16, 16, 16}},
                   {259, 3, {1}},  // uncompressed
                   {262, 3, {5}},  // separated: CMYK
                   {273, 4, {8}},
                   {277, 3, {4}},
                   {278, 3, {h}},
                   {279, 4, {static_cast<std::uint32_t>(strip.size())}},
                   {284, 3, {1}}},
                  strip);
}

Bytes MakeExif(int orientation) {
  Bytes tiff;
  PutText(tiff, std::string_view("II*\0", 4));
  Put32(tiff, 8);       // the first directory follows the header
  Put16(tiff, 1);       // one entry:
  Put16(tiff, 0x0112);  // orientation,
  Put16(tiff, 3);       // a SHORT,
  Put32(tiff, 1);       // one of it,
  Put16(tiff, static_cast<std::uint32_t>(orientation));
  Put16(tiff, 0);
  Put32(tiff, 0);  // no next directory
  return tiff;
}

Bytes WithExifOrientation(const Bytes& jpeg, int orientation) {
  const Bytes tiff = MakeExif(orientation);
  Bytes segment = {0xFF, 0xE1};
  const auto length = static_cast<std::uint32_t>(2 + 6 + tiff.size());
  segment.push_back(static_cast<std::uint8_t>(length >> 8));
  segment.push_back(static_cast<std::uint8_t>(length));
  PutText(segment, std::string_view("Exif\0\0", 6));
  PutAll(segment, tiff);

  Bytes result = {jpeg[0], jpeg[1]};
  PutAll(result, segment);
  for (std::size_t i = 2; i < jpeg.size(); ++i) {
    result.push_back(jpeg[i]);
  }
  return result;
}

Bytes WithPngChunk(const Bytes& png, std::string_view type, const Bytes& data) {
  // The signature and the header chunk.
  constexpr std::size_t kAfterHeader = 8 + 8 + 13 + 4;
  Bytes result(png.begin(), png.begin() + kAfterHeader);
  PutBig32(result, static_cast<std::uint32_t>(data.size()));
  const std::size_t chunk = result.size();
  PutText(result, type);
  PutAll(result, data);
  PutBig32(result, Crc32(result, chunk));
  result.insert(result.end(), png.begin() + kAfterHeader, png.end());
  return result;
}

Bytes WithWebpExif(const Bytes& webp, int width, int height, const Bytes& exif) {
  Bytes chunks;
  PutText(chunks, "WEBP");
  PutText(chunks, "VP8X");
  Put32(chunks, 10);
  PutBytes(chunks, {0x08, 0, 0, 0});  // EXIF present
  for (const int side : {width, height}) {
    const auto less = static_cast<std::uint32_t>(side - 1);
    PutBytes(chunks, {static_cast<std::uint8_t>(less), static_cast<std::uint8_t>(less >> 8),
                      static_cast<std::uint8_t>(less >> 16)});
  }
  // The simple file's one image chunk, after its "RIFF", size and "WEBP".
  chunks.insert(chunks.end(), webp.begin() + 12, webp.end());
  PutText(chunks, "EXIF");
  Put32(chunks, static_cast<std::uint32_t>(exif.size()));
  PutAll(chunks, exif);
  if (exif.size() % 2 != 0) {
    chunks.push_back(0);
  }
  Bytes result;
  PutText(result, "RIFF");
  Put32(result, static_cast<std::uint32_t>(chunks.size()));
  PutAll(result, chunks);
  return result;
}
