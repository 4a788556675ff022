#include "toolkit/picturefile/PngChunks.h"

#include "toolkit/base/FileRead.h"
#include "toolkit/picturefile/ByteOrder.h"
#include "toolkit/picturefile/ExifOrientation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace {

constexpr std::uint64_t kSignatureBytes = 8;
// A chunk's length and type before its data, its check value after.
constexpr std::uint64_t kChunkHeadBytes = 8;
constexpr std::uint64_t kChunkTailBytes = 4;
constexpr std::uint32_t kHeaderBytes = 13;
constexpr std::uint32_t kMostTransparencyBytes = 256;
// The most a chunk may declare.
constexpr std::uint32_t kMostChunkBytes = 0x7FFFFFFF;

// A chunk's data, or none at all when it cannot be read.
bool Read(int descriptor, std::uint64_t offset, std::vector<std::uint8_t>& data, std::size_t size) {
  data.resize(size);
  if (!ReadAt(descriptor, offset, data.data(), size)) {
    data.clear();
    return false;
  }
  return true;
}

}  // namespace

std::optional<TPngFacts> ReadPngFacts(int descriptor, std::uint64_t fileSize) {
  TPngFacts facts;
  bool first = true;
  for (std::uint64_t at = kSignatureBytes; at + kChunkHeadBytes <= fileSize;) {
    std::array<std::uint8_t, kChunkHeadBytes> head{};
    if (!ReadAt(descriptor, at, head.data(), head.size())) {
      break;
    }
    const std::uint32_t length = Big32(head.data());
    const std::uint64_t data = at + kChunkHeadBytes;
    const std::uint64_t end = data + length + kChunkTailBytes;
    const auto is = [&head](const char* type) { return std::memcmp(&head[4], type, 4) == 0; };
    if (first) {
      std::vector<std::uint8_t> header;
      if (!is("IHDR") || length != kHeaderBytes || end > fileSize ||
          !Read(descriptor, data, header, kHeaderBytes)) {
        return std::nullopt;
      }
      facts.bitDepth = header[8];
      facts.colourType = header[9];
      first = false;
    }
    if (length > kMostChunkBytes || end > fileSize || is("IDAT") || is("IEND")) {
      break;
    }
    if (is("tRNS") && length <= kMostTransparencyBytes) {
      if (!Read(descriptor, data, facts.transparency, length)) {
        break;
      }
      facts.transparencyStart = at;
      facts.transparencyEnd = end;
    } else if (is("iCCP")) {
      facts.hasProfile = true;
    } else if (is("eXIf")) {
      if (!Read(descriptor, data, facts.exif, std::min<std::size_t>(length, kExifBytesRead))) {
        break;
      }
    }
    at = end;
  }
  if (first) {
    return std::nullopt;
  }
  return facts;
}
