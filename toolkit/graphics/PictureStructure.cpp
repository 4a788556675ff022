#include "PictureStructure.h"

#include "FileRead.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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

std::uint32_t Little16(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0] | bytes[1] << 8);
}

std::uint32_t Little32(const std::uint8_t* bytes) {
  return Little16(bytes) | Little16(bytes + 2) << 16;
}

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

}  // namespace

std::optional<TPictureSize> BmpSize(int descriptor, std::uint64_t fileSize) {
  const std::optional<BmpHeader> header = ReadBmpHeader(descriptor, fileSize);
  if (!header) {
    return std::nullopt;
  }
  return TPictureSize{header->width, std::llabs(header->height)};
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
