#include "fuzz/PictureClaim.h"

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace {

using File = std::span<const std::uint8_t>;

bool HasAt(File file, std::size_t at, std::string_view bytes) {
  return at + bytes.size() <= file.size() &&
         std::memcmp(file.data() + at, bytes.data(), bytes.size()) == 0;
}

// An unsigned number of `bytes` bytes, least significant first unless bigEndian.
std::uint32_t Number(File file, std::size_t at, std::size_t bytes, bool bigEndian) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < bytes; ++i) {
    const std::uint8_t byte = file[bigEndian ? at + i : at + bytes - 1 - i];
    value = value << 8 | byte;
  }
  return value;
}

std::uint32_t Little(File file, std::size_t at, std::size_t bytes) {
  return Number(file, at, bytes, false);
}

std::uint32_t Big(File file, std::size_t at, std::size_t bytes) {
  return Number(file, at, bytes, true);
}

bool ValidPngDepth(std::uint8_t depth, std::uint8_t colourType) {
  switch (colourType) {
    case 0:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

// The header chunk comes first: 13 bytes after the signature, length and type.
std::optional<PictureClaim> PngClaim(File file) {
  if (file.size() < 33 || !HasAt(file, 12, "IHDR")) {
    return std::nullopt;
  }
  const std::uint32_t width = Big(file, 16, 4);
  const std::uint32_t height = Big(file, 20, 4);
  const std::uint32_t largest = 0x7FFFFFFF;
  const bool wellFormed = Big(file, 8, 4) == 13 && width >= 1 && width <= largest && height >= 1 &&
                          height <= largest && ValidPngDepth(file[24], file[25]) && file[26] == 0 &&
                          file[27] == 0 && file[28] <= 1 &&
                          crc32(0, file.data() + 12, 17) == Big(file, 29, 4);
  return PictureClaim{width, height, true, wellFormed};
}

bool IsStartOfFrame(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The first start-of-frame segment, found as the decoder finds markers: bytes between
// segments are skipped, up to the next 0xFF.
std::optional<PictureClaim> JpegClaim(File file) {
  std::size_t at = 2;
  while (true) {
    while (at < file.size() && file[at] != 0xFF) {
      ++at;
    }
    while (at < file.size() && file[at] == 0xFF) {
      ++at;
    }
    if (at + 3 > file.size()) {
      return std::nullopt;
    }
    const std::uint8_t marker = file[at];
    const bool standalone = (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01;
    if (marker == 0xD9 || marker == 0xDA) {
      return std::nullopt;
    }
    if (IsStartOfFrame(marker)) {
      if (at + 8 > file.size()) {
        return std::nullopt;
      }
      return PictureClaim{Big(file, at + 6, 2), Big(file, at + 4, 2), true, false};
    }
    at += standalone ? 1 : 1 + Big(file, at + 1, 2);
  }
}

// The core header (12 bytes) has 16-bit sizes; every later one 32-bit, a negative height
// storing the rows top first.
std::optional<PictureClaim> BmpClaim(File file) {
  if (file.size() < 26) {
    return std::nullopt;
  }
  if (Little(file, 14, 4) == 12) {
    return PictureClaim{Little(file, 18, 2), Little(file, 20, 2), true, false};
  }
  const auto width = static_cast<std::int32_t>(Little(file, 18, 4));
  const auto height = static_cast<std::int32_t>(Little(file, 22, 4));
  return PictureClaim{width, height < 0 ? -std::int64_t{height} : height, true, false};
}

// The logical screen; the decoder widens it to the first frame where that reaches past it.
std::optional<PictureClaim> GifClaim(File file) {
  if (file.size() < 13) {
    return std::nullopt;
  }
  const std::int64_t screenWidth = Little(file, 6, 2);
  const std::int64_t screenHeight = Little(file, 8, 2);
  PictureClaim claim{screenWidth, screenHeight, false, true};
  const std::uint8_t flags = file[10];
  std::size_t at = 13 + ((flags & 0x80) != 0 ? 3u << ((flags & 7) + 1) : 0u);
  while (at + 2 <= file.size() && file[at] == 0x21) {
    at += 2;
    while (at < file.size() && file[at] != 0) {
      at += 1 + file[at];
    }
    ++at;
  }
  claim.reachedPixels = screenWidth * screenHeight;
  if (at + 9 <= file.size() && file[at] == 0x2C) {
    claim.reachedPixels =
        std::max<std::int64_t>(screenWidth, Little(file, at + 1, 2) + Little(file, at + 5, 2)) *
        std::max<std::int64_t>(screenHeight, Little(file, at + 3, 2) + Little(file, at + 7, 2));
  }
  return claim;
}

// The first chunk: the extended header's canvas, or a still picture's own frame.
std::optional<PictureClaim> WebpClaim(File file) {
  if (HasAt(file, 12, "VP8X") && file.size() >= 30) {
    return PictureClaim{Little(file, 24, 3) + 1, Little(file, 27, 3) + 1, true, true};
  }
  if (HasAt(file, 12, "VP8L") && file.size() >= 25 && file[20] == 0x2F) {
    const std::uint32_t bits = Little(file, 21, 4);
    return PictureClaim{(bits & 0x3FFF) + 1, (bits >> 14 & 0x3FFF) + 1, true, false};
  }
  if (HasAt(file, 12, "VP8 ") && file.size() >= 30) {
    return PictureClaim{Little(file, 26, 2) & 0x3FFF, Little(file, 28, 2) & 0x3FFF, true, false};
  }
  return std::nullopt;
}

// The width and length entries of the first directory.
std::optional<PictureClaim> TiffClaim(File file) {
  const bool bigEndian = file[0] == 'M';
  const auto read = [&](std::size_t at, std::size_t bytes) {
    return Number(file, at, bytes, bigEndian);
  };
  const std::size_t directory = read(4, 4);
  if (directory + 2 > file.size()) {
    return std::nullopt;
  }
  std::optional<std::int64_t> width;
  std::optional<std::int64_t> height;
  const std::size_t entries = read(directory, 2);
  for (std::size_t i = 0; i < entries && directory + 2 + 12 * (i + 1) <= file.size(); ++i) {
    const std::size_t entry = directory + 2 + 12 * i;
    const std::uint32_t tag = read(entry, 2);
    const bool isShort = read(entry + 2, 2) == 3;
    const std::int64_t value = isShort ? read(entry + 8, 2) : read(entry + 8, 4);
    if (tag == 256) {
      width = value;
    } else if (tag == 257) {
      height = value;
    }
  }
  if (!width || !height) {
    return std::nullopt;
  }
  return PictureClaim{*width, *height, false, false};
}

}  // namespace

std::optional<PictureClaim> ClaimOf(File file) {
  if (HasAt(file, 0, "\x89PNG\r\n\x1a\n")) {
    return PngClaim(file);
  }
  if (HasAt(file, 0, "\xFF\xD8\xFF")) {
    return JpegClaim(file);
  }
  if (HasAt(file, 0, "BM")) {
    return BmpClaim(file);
  }
  if (HasAt(file, 0, "GIF87a") || HasAt(file, 0, "GIF89a")) {
    return GifClaim(file);
  }
  if (HasAt(file, 0, "RIFF") && HasAt(file, 8, "WEBP")) {
    return WebpClaim(file);
  }
  if (file.size() >= 8 && (HasAt(file, 0, std::string_view("II*\0", 4)) ||
                           HasAt(file, 0, std::string_view("MM\0*", 4)))) {
    return TiffClaim(file);
  }
  return std::nullopt;
}
