#include "toolkit/picturefile/ExifOrientation.h"

#include <string_view>

namespace {

constexpr int kAsStored = 1;
constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr std::size_t kEntryBytes = 12;

// Numbers in the byte order the block's header names.
class TiffBytes {
public:
  TiffBytes(std::span<const std::uint8_t> bytes, bool bigEndian)
      : bytes_(bytes), bigEndian_(bigEndian) {}

  // False when the number would run past the end.
  bool Get16(std::size_t at, std::uint16_t& value) const {
    if (at > bytes_.size() || bytes_.size() - at < 2) {
      return false;
    }
    value = bigEndian_ ? static_cast<std::uint16_t>(bytes_[at] << 8 | bytes_[at + 1])
                       : static_cast<std::uint16_t>(bytes_[at + 1] << 8 | bytes_[at]);
    return true;
  }
  bool Get32(std::size_t at, std::uint32_t& value) const {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    if (!Get16(at, first) || !Get16(at + 2, second)) {
      return false;
    }
    value = bigEndian_ ? std::uint32_t{first} << 16 | second : std::uint32_t{second} << 16 | first;
    return true;
  }

private:
  std::span<const std::uint8_t> bytes_;
  bool bigEndian_;
};

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view prefix) {
  if (bytes.size() < prefix.size()) {
    return false;
  }
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (bytes[i] != static_cast<std::uint8_t>(prefix[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

int ExifOrientation(std::span<const std::uint8_t> exif) {
  // JPEG's segment starts so; some writers keep it in PNG and WebP too.
  constexpr std::string_view kExifPrefix("Exif\0\0", 6);
  if (StartsWith(exif, kExifPrefix)) {
    exif = exif.subspan(kExifPrefix.size());
  }
  const bool little = StartsWith(exif, std::string_view("II*\0", 4));
  if (!little && !StartsWith(exif, std::string_view("MM\0*", 4))) {
    return kAsStored;
  }
  const TiffBytes tiff(exif, !little);
  std::uint32_t directory = 0;
  std::uint16_t entries = 0;
  if (!tiff.Get32(4, directory) || !tiff.Get16(directory, entries)) {
    return kAsStored;
  }
  for (std::size_t entry = 0; entry < entries; ++entry) {
    const std::size_t at = std::size_t{directory} + 2 + entry * kEntryBytes;
    std::uint16_t tag = 0;
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    std::uint16_t value = 0;
    if (!tiff.Get16(at, tag) || !tiff.Get16(at + 2, type) || !tiff.Get32(at + 4, count) ||
        !tiff.Get16(at + 8, value)) {
      return kAsStored;
    }
    if (tag == kOrientationTag) {
      return type == kShortType && count == 1 && value >= 1 && value <= 8 ? value : kAsStored;
    }
  }
  return kAsStored;
}
