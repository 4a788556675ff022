#pragma once

#include "engine/PaletteReadError.h"
#include "engine/Utf16Text.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads the big-endian numbers of a binary palette from the front of its bytes. Reading past
// the end throws DamagedBlockAt(the offset of the block being read), so a truncated file or a
// length that points past the end is refused without reading outside the bytes.
class BigEndianCursor {
public:
  // `bytes` start at byte `base` of the file, the offset refusals count from; until
  // StartBlock, a refusal names blockStart, the start of the block the bytes belong to.
  explicit BigEndianCursor(std::string_view bytes, std::size_t base = 0,
                           std::optional<std::size_t> blockStart = std::nullopt)
      : bytes_(bytes), base_(base), block_(blockStart.value_or(base)) {}

  // In the file.
  std::size_t Offset() const { return base_ + offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }
  bool AtEnd() const { return offset_ == bytes_.size(); }

  // Where the block now being read starts: the offset a refusal names.
  void StartBlock() { block_ = Offset(); }

  std::uint16_t Read16() { return static_cast<std::uint16_t>(ReadUnsigned(2)); }
  std::uint32_t Read32() { return static_cast<std::uint32_t>(ReadUnsigned(4)); }
  float ReadFloat() { return std::bit_cast<float>(Read32()); }
  std::string_view ReadBytes(std::size_t count) {
    Need(count);
    const std::string_view bytes = bytes_.substr(offset_, count);
    offset_ += count;
    return bytes;
  }
  void Skip(std::size_t count) { ReadBytes(count); }

  // A name of `units` UTF-16 units, as UTF-8 without the terminating 0s.
  std::string ReadUtf16Name(std::size_t units) {
    Need(2 * units);
    std::u16string name;
    for (std::size_t i = 0; i < units; ++i) {
      name += static_cast<char16_t>(Read16());
    }
    while (!name.empty() && name.back() == u'\0') {
      name.pop_back();
    }
    return Utf8FromUtf16(name);
  }

  // Throws unless count more bytes are there.
  void Need(std::size_t count) const {
    if (count > Remaining()) {
      throw DamagedBlockAt(block_);
    }
  }

private:
  std::uint64_t ReadUnsigned(std::size_t width) {
    std::uint64_t value = 0;
    for (const char byte : ReadBytes(width)) {
      value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
  }

  std::string_view bytes_;
  std::size_t base_;
  std::size_t offset_ = 0;
  // In the file.
  std::size_t block_;
};
