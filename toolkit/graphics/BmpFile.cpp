#include "toolkit/graphics/BmpFile.h"

#include "engine/RasterRows.h"
#include "toolkit/base/Exceptions.h"
#include "toolkit/base/FileReplacement.h"
#include "toolkit/graphics/Bitmap.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;

using Headers = std::array<std::uint8_t, kHeadersSize>;

// Little-endian, whatever the machine's byte order.
void Put16(Headers& headers, std::size_t at, std::uint16_t value) {
  headers[at] = static_cast<std::uint8_t>(value);
  headers[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(Headers& headers, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) {
    headers[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

// Fields not set here (reserved words, resolutions, colours used and important) are 0.
Headers MakeHeaders(const TBitmap& bitmap, std::uint32_t imageSize) {
  Headers headers{};
  headers[0] = 'B';
  headers[1] = 'M';
  Put32(headers, 2, static_cast<std::uint32_t>(kHeadersSize) + imageSize);
  Put32(headers, 10, static_cast<std::uint32_t>(kHeadersSize));
  Put32(headers, 14, static_cast<std::uint32_t>(kInfoHeaderSize));
  Put32(headers, 18, static_cast<std::uint32_t>(bitmap.Width()));
  Put32(headers, 22, static_cast<std::uint32_t>(bitmap.Height()));
  Put16(headers, 26, 1);  // planes
  Put16(headers, 28, static_cast<std::uint16_t>(8 * bitmap.BytesPerPixel()));
  Put32(headers, 30, 0);  // BI_RGB
  Put32(headers, 34, imageSize);
  return headers;
}

// The file's bytes as pieces to write: the headers, then the rows straight from the bitmap,
// bottom first, with padding from a zero block whatever the bitmap holds in its own padding.
class BmpBytes {
public:
  explicit BmpBytes(const TBitmap& bitmap) {
    const std::size_t pixelBytes =
        static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.BytesPerPixel());
    const std::size_t rowSize = PaddedRowBytes(bitmap.Width(), bitmap.BytesPerPixel());
    const auto rows = static_cast<std::size_t>(bitmap.Height());
    if (rowSize != 0 && rows > (UINT32_MAX - kHeadersSize) / rowSize) {
      throw EInvalidArgument("The picture is too large for a BMP file");
    }
    headers_ = MakeHeaders(bitmap, static_cast<std::uint32_t>(rowSize * rows));

    const std::size_t padding = rowSize - pixelBytes;
    parts_.reserve(1 + 2 * rows);
    parts_.emplace_back(headers_);
    for (int y = bitmap.Height() - 1; y >= 0; --y) {
      parts_.emplace_back(bitmap.ScanLine(y), pixelBytes);
      if (padding > 0) {
        parts_.emplace_back(kZeros, padding);
      }
    }
  }
  // The parts point into the object itself.
  BmpBytes(const BmpBytes&) = delete;
  BmpBytes& operator=(const BmpBytes&) = delete;

  std::span<const std::span<const std::uint8_t>> Parts() const { return parts_; }

private:
  static constexpr std::uint8_t kZeros[3] = {};
  Headers headers_{};
  std::vector<std::span<const std::uint8_t>> parts_;
};

}  // namespace

void WriteBmpFile(const std::string& fileName, const TBitmap& bitmap, TDurability durability) {
  if (bitmap.Empty()) {
    throw EInvalidArgument("Cannot save an empty picture");
  }
  const BmpBytes bytes(bitmap);
  ReplaceFile(fileName, bytes.Parts(), durability);
}
