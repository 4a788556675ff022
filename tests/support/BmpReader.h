#pragma once

// BMP files as the tests read them, on their own terms and without the program's writer.

#include "tests/support/IndependentColourMaths.h"
#include "tests/support/WholeFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

// Every byte of a file; none when it cannot be read.
inline std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file) {
  return ReadWholeFile<std::vector<std::uint8_t>>(file);
}

// The little-endian field at byte offset at. Throws std::out_of_range past the end.
inline std::uint16_t LittleEndian16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}
inline std::uint32_t LittleEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes.at(at)) |
         static_cast<std::uint32_t>(bytes.at(at + 1)) << 8 |
         static_cast<std::uint32_t>(bytes.at(at + 2)) << 16 |
         static_cast<std::uint32_t>(bytes.at(at + 3)) << 24;
}

// Picture pixel (x, y), counted from the top, of a 24-bit BMP file: 54 bytes of headers, then
// the rows bottom first, each padded to a multiple of 4 bytes. Throws std::out_of_range past
// the end of the file.
inline independent::Rgb BmpPixel(const std::vector<std::uint8_t>& bytes, int x, int y) {
  const int width = static_cast<int>(LittleEndian32(bytes, 18));
  const int height = static_cast<int>(LittleEndian32(bytes, 22));
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  const std::size_t at =
      54 + static_cast<std::size_t>(height - 1 - y) * stride + static_cast<std::size_t>(x) * 3;
  return {bytes.at(at + 2), bytes.at(at + 1), bytes.at(at)};
}
