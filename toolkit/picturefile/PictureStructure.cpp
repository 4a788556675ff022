#include "toolkit/picturefile/PictureStructure.h"

#include "toolkit/base/FileRead.h"
#include "toolkit/picturefile/ByteOrder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// The bytes of a file from a starting offset, read in blocks.
class FileBytes {
public:
  FileBytes(int descriptor, std::uint64_t fileSize, std::uint64_t start)
      : descriptor_(descriptor), fileSize_(fileSize), position_(start) {}

  // The next byte, or -1 past the end of the file.
  int Next() {
    if (at_ == filled_ && !Fill()) {
      return -1;
    }
    ++position_;
    return block_[at_++];
  }

  // False when the file ends before count more bytes.
  bool Skip(std::uint64_t count) {
    if (count > fileSize_ - std::min(position_, fileSize_)) {
      return false;
    }
    const std::uint64_t buffered = filled_ - at_;
    if (count <= buffered) {
      at_ += static_cast<std::size_t>(count);
    } else {
      at_ = filled_ = 0;
    }
    position_ += count;
    return true;
  }

private:
  bool Fill() {
    if (position_ >= fileSize_) {
      return false;
    }
    const auto size =
        static_cast<std::size_t>(std::min<std::uint64_t>(block_.size(), fileSize_ - position_));
    if (!ReadAt(descriptor_, position_, block_.data(), size)) {
      return false;
    }
    at_ = 0;
    filled_ = size;
    return true;
  }

  int descriptor_;
  std::uint64_t fileSize_;
  // The offset of the next byte Next gives.
  std::uint64_t position_;
  std::array<std::uint8_t, 64 * 1024> block_{};
  std::size_t at_ = 0;
  std::size_t filled_ = 0;
};

enum BmpCompression : std::uint32_t {
  kBiRgb = 0,
  kBiRle8 = 1,
  kBiRle4 = 2,
  kBiBitfields = 3,
  kBiAlphaBitfields = 6,
};

// Walks RLE codes until the end-of-picture code or past the last row.
bool RleComplete(FileBytes& codes, bool fourBits, std::uint64_t rows) {
  std::uint64_t row = 0;
  while (row < rows) {
    const int count = codes.Next();
    const int code = codes.Next();
    if (code < 0) {
      return false;
    }
    if (count > 0) {
      continue;  // a run of count pixels
    }
    switch (code) {
      case 0:  // end of row
        ++row;
        break;
      case 1:  // end of picture
        return true;
      case 2: {  // move right and down
        codes.Next();
        const int down = codes.Next();
        if (down < 0) {
          return false;
        }
        row += static_cast<std::uint64_t>(down);
        break;
      }
      default: {  // code pixels stored as they are, padded to a 16-bit boundary
        std::uint64_t bytes = fourBits ? (static_cast<std::uint64_t>(code) + 1) / 2
                                       : static_cast<std::uint64_t>(code);
        bytes += bytes & 1;
        if (!codes.Skip(bytes)) {
          return false;
        }
      }
    }
  }
  return true;
}

// Skips data sub-blocks up to and including their zero-length terminator.
bool SkipSubBlocks(FileBytes& bytes) {
  for (;;) {
    const int size = bytes.Next();
    if (size < 0) {
      return false;
    }
    if (size == 0) {
      return true;
    }
    if (!bytes.Skip(static_cast<std::uint64_t>(size))) {
      return false;
    }
  }
}

// A GIF colour table of 2^(n + 1) entries, present when the flags' top bit is set.
bool SkipColourTable(FileBytes& bytes, int flags) {
  return (flags & 0x80) == 0 || bytes.Skip(std::uint64_t{3} << ((flags & 7) + 1));
}

// What the pixels' layout depends on, from the file header and the info header.
struct BmpHeader {
  std::uint32_t dataOffset = 0;
  std::int64_t width = 0;
  // Negative: the rows are stored top first.
  std::int64_t height = 0;
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t compression = kBiRgb;
};

// Both the old 12-byte core header and the 40-byte one with its later extensions.
std::optional<BmpHeader> ReadBmpHeader(int descriptor, std::uint64_t fileSize) {
  // The file header, then the info header up to its compression field.
  std::array<std::uint8_t, 34> bytes{};
  const auto size = static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), fileSize));
  if (size < 26 || !ReadAt(descriptor, 0, bytes.data(), size)) {
    return std::nullopt;
  }
  BmpHeader header;
  header.dataOffset = Little32(&bytes[10]);
  const std::uint32_t infoSize = Little32(&bytes[14]);
  if (infoSize == 12) {
    header.width = Little16(&bytes[18]);
    header.height = Little16(&bytes[20]);
    header.bitsPerPixel = Little16(&bytes[24]);
  } else if (infoSize >= 40 && size == bytes.size()) {
    header.width = static_cast<std::int32_t>(Little32(&bytes[18]));
    header.height = static_cast<std::int32_t>(Little32(&bytes[22]));
    header.bitsPerPixel = Little16(&bytes[28]);
    header.compression = Little32(&bytes[30]);
  } else {
    return std::nullopt;
  }
  return header;
}

// The values of a TIFF file in its own byte order.
class TiffNumbers {
public:
  explicit TiffNumbers(bool bigEndian) : bigEndian_(bigEndian) {}
  std::uint32_t Short(const std::uint8_t* bytes) const {
    return bigEndian_ ? Big16(bytes) : Little16(bytes);
  }
  std::uint32_t Long(const std::uint8_t* bytes) const {
    return bigEndian_ ? Big32(bytes) : Little32(bytes);
  }

private:
  bool bigEndian_;
};

enum TiffTag : std::uint32_t {
  kTiffBitsPerSample = 258,
  kTiffPhotometric = 262,
  kTiffTileWidth = 322,
};
constexpr std::uint32_t kTiffShort = 3;
constexpr std::uint32_t kTiffSeparated = 5;

}  // namespace

std::optional<TPictureSize> BmpSize(int descriptor, std::uint64_t fileSize) {
  const std::optional<BmpHeader> header = ReadBmpHeader(descriptor, fileSize);
  if (!header) {
    return std::nullopt;
  }
  return TPictureSize{header->width, std::llabs(header->height)};
}

std::optional<TPictureSize> PngSize(int descriptor, std::uint64_t fileSize) {
  // The signature, then the header chunk's length and type, width and height.
  std::array<std::uint8_t, 24> bytes{};
  if (fileSize < bytes.size() || !ReadAt(descriptor, 0, bytes.data(), bytes.size()) ||
      std::memcmp(&bytes[12], "IHDR", 4) != 0) {
    return std::nullopt;
  }
  return TPictureSize{Big32(&bytes[16]), Big32(&bytes[20])};
}

std::optional<TPictureSize> GifScreenSize(int descriptor, std::uint64_t fileSize) {
  // The signature, then the screen's width and height.
  std::array<std::uint8_t, 10> bytes{};
  if (fileSize < bytes.size() || !ReadAt(descriptor, 0, bytes.data(), bytes.size())) {
    return std::nullopt;
  }
  return TPictureSize{Little16(&bytes[6]), Little16(&bytes[8])};
}

std::optional<TPictureSize> WebpCanvasSize(int descriptor, std::uint64_t fileSize) {
  // The RIFF header, the VP8X chunk's type and length, its flags, then the canvas's width and
  // height less one.
  std::array<std::uint8_t, 30> bytes{};
  if (fileSize < bytes.size() || !ReadAt(descriptor, 0, bytes.data(), bytes.size()) ||
      std::memcmp(&bytes[12], "VP8X", 4) != 0) {
    return std::nullopt;
  }
  return TPictureSize{std::int64_t{Little24(&bytes[24])} + 1,
                      std::int64_t{Little24(&bytes[27])} + 1};
}

bool PngChunksWithinFile(int descriptor, std::uint64_t fileSize) {
  constexpr std::uint64_t kSignature = 8;
  constexpr std::uint64_t kHeader = 8;  // length and type
  constexpr std::uint64_t kCrc = 4;
  // A file cut within a chunk's header or its CRC is left to the decoder, which reads some
  // without their final CRC.
  for (std::uint64_t at = kSignature; at <= fileSize && fileSize - at >= kHeader;) {
    std::array<std::uint8_t, kHeader> header{};
    if (!ReadAt(descriptor, at, header.data(), header.size())) {
      return false;
    }
    const std::uint64_t length = Big32(header.data());
    if (length > fileSize - at - kHeader) {
      return false;
    }
    if (std::memcmp(&header[4], "IEND", 4) == 0) {
      return true;
    }
    at += kHeader + length + kCrc;
  }
  return true;
}

bool TiffTiledOrDeepCmyk(int descriptor, std::uint64_t fileSize) {
  // The byte order, the signature and the offset of the first directory.
  std::array<std::uint8_t, 8> header{};
  if (fileSize < header.size() || !ReadAt(descriptor, 0, header.data(), header.size())) {
    return false;
  }
  const TiffNumbers numbers(header[0] == 'M');
  const std::uint64_t directory = numbers.Long(&header[4]);
  std::array<std::uint8_t, 2> count{};
  if (!ReadAt(descriptor, directory, count.data(), count.size())) {
    return false;
  }
  bool separated = false;
  std::uint32_t bitsPerSample = 8;
  const std::uint32_t entries = numbers.Short(count.data());
  for (std::uint32_t i = 0; i < entries; ++i) {
    // Tag, type, count, then the value itself when it fits in 4 bytes, else its offset.
    std::array<std::uint8_t, 12> entry{};
    if (!ReadAt(descriptor, directory + 2 + 12 * std::uint64_t{i}, entry.data(), entry.size())) {
      return false;
    }
    const std::uint32_t tag = numbers.Short(&entry[0]);
    const std::uint32_t type = numbers.Short(&entry[2]);
    const std::uint32_t values = numbers.Long(&entry[4]);
    if (tag == kTiffTileWidth) {
      return true;
    }
    if (tag == kTiffPhotometric && type == kTiffShort) {
      separated = numbers.Short(&entry[8]) == kTiffSeparated;
    }
    if (tag == kTiffBitsPerSample && type == kTiffShort) {
      std::array<std::uint8_t, 2> first{};
      std::memcpy(first.data(), &entry[8], first.size());
      if (values > 2 && !ReadAt(descriptor, numbers.Long(&entry[8]), first.data(), first.size())) {
        return false;
      }
      bitsPerSample = numbers.Short(first.data());
    }
  }
  return separated && bitsPerSample > 8;
}

bool BmpFileComplete(int descriptor, std::uint64_t fileSize) {
  const std::optional<BmpHeader> header = ReadBmpHeader(descriptor, fileSize);
  if (!header || header->width <= 0 || header->height == 0 || header->bitsPerPixel == 0) {
    return true;
  }
  const auto rows = static_cast<std::uint64_t>(std::llabs(header->height));
  const std::uint64_t dataOffset = header->dataOffset;
  switch (header->compression) {
    case kBiRgb:
    case kBiBitfields:
    case kBiAlphaBitfields: {
      const std::uint64_t rowBytes =
          (static_cast<std::uint64_t>(header->width) * header->bitsPerPixel + 31) / 32 * 4;
      return dataOffset <= fileSize && rows <= (fileSize - dataOffset) / rowBytes;
    }
    case kBiRle8:
    case kBiRle4: {
      FileBytes codes(descriptor, fileSize, dataOffset);
      return RleComplete(codes, header->compression == kBiRle4, rows);
    }
    default:
      return true;
  }
}

bool GifFirstFrameComplete(int descriptor, std::uint64_t fileSize) {
  FileBytes bytes(descriptor, fileSize, 0);
  // The signature and the screen's width and height, then its flags, background and aspect.
  if (!bytes.Skip(10)) {
    return false;
  }
  const int screenFlags = bytes.Next();
  if (!bytes.Skip(2) || !SkipColourTable(bytes, screenFlags)) {
    return false;
  }
  for (;;) {
    switch (bytes.Next()) {
      case -1:
        return false;
      case 0x21:  // extension: a label, then sub-blocks
        if (bytes.Next() < 0 || !SkipSubBlocks(bytes)) {
          return false;
        }
        break;
      case 0x2C: {  // image: position and size, flags, colour table, code size, sub-blocks
        if (!bytes.Skip(8)) {
          return false;
        }
        const int imageFlags = bytes.Next();
        return imageFlags >= 0 && SkipColourTable(bytes, imageFlags) && bytes.Next() >= 0 &&
               SkipSubBlocks(bytes);
      }
      default:  // the trailer before any image, or no GIF block at all: the decoder decides
        return true;
    }
  }
}

bool JpegEndsAt(int descriptor, std::uint64_t end) {
  std::array<std::uint8_t, 2> marker{};
  return end >= 2 && ReadAt(descriptor, end - 2, marker.data(), marker.size()) &&
         marker[0] == 0xFF && marker[1] == 0xD9;
}
