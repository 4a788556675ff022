#include "toolkit/picturefile/WebpChunks.h"

#include "toolkit/base/FileRead.h"
#include "toolkit/picturefile/ByteOrder.h"
#include "toolkit/picturefile/ExifOrientation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace {

// "RIFF", the size of what follows, "WEBP".
constexpr std::uint64_t kFileHeadBytes = 12;
// A chunk's type and the size of its data, which is padded to an even length.
constexpr std::uint64_t kChunkHeadBytes = 8;

}  // namespace

std::vector<std::uint8_t> ReadWebpExif(int descriptor, std::uint64_t fileSize) {
  std::array<std::uint8_t, kChunkHeadBytes> head{};
  if (!ReadAt(descriptor, 0, head.data(), head.size())) {
    return {};
  }
  // The chunks end where the RIFF container says, or with the file if that comes first.
  const std::uint64_t end = std::min<std::uint64_t>(fileSize, kChunkHeadBytes + Little32(&head[4]));
  for (std::uint64_t at = kFileHeadBytes; at + kChunkHeadBytes <= end;) {
    if (!ReadAt(descriptor, at, head.data(), head.size())) {
      return {};
    }
    const std::uint32_t size = Little32(&head[4]);
    const std::uint64_t data = at + kChunkHeadBytes;
    if (size > end - data) {
      return {};
    }
    if (std::memcmp(head.data(), "EXIF", 4) == 0) {
      std::vector<std::uint8_t> exif(std::min<std::size_t>(size, kExifBytesRead));
      if (!ReadAt(descriptor, data, exif.data(), exif.size())) {
        return {};
      }
      return exif;
    }
    at = data + size + (size & 1);
  }
  return {};
}
