#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

// Pieces of the Adobe swatch files written out by hand, big-endian, so the tests build their
// files byte by byte after the formats' published descriptions and not with the program's
// writers.
namespace swatch_bytes {

inline std::string Word(std::uint32_t value) {
  return {static_cast<char>(value >> 8 & 0xFF), static_cast<char>(value & 0xFF)};
}

inline std::string Long(std::uint32_t value) {
  return Word(value >> 16) + Word(value & 0xFFFF);
}

inline std::string Float(float value) {
  return Long(std::bit_cast<std::uint32_t>(value));
}

// ASCII text as UTF-16 units, without a count.
inline std::string Units(std::string_view ascii) {
  std::string bytes;
  for (const char c : ascii) {
    bytes += Word(static_cast<unsigned char>(c));
  }
  return bytes;
}

// An .ase name: the count of units with the terminating 0, the units, the 0.
inline std::string AseName(std::string_view ascii) {
  return Word(static_cast<std::uint32_t>(ascii.size() + 1)) + Units(ascii) + Word(0);
}

// An .ase block: type, length of the body, body.
inline std::string AseBlock(std::uint32_t type, const std::string& body) {
  return Word(type) + Long(static_cast<std::uint32_t>(body.size())) + body;
}

inline std::string AseHeader(std::uint32_t blocks) {
  return "ASEF" + Word(1) + Word(0) + Long(blocks);
}

// An .aco version 2 name: the count of units with the terminating 0 in 32 bits, the units, 0.
inline std::string AcoName(std::string_view ascii) {
  return Long(static_cast<std::uint32_t>(ascii.size() + 1)) + Units(ascii) + Word(0);
}

// An .aco colour: space and four words.
inline std::string AcoColour(std::uint32_t space, std::uint32_t w, std::uint32_t x, std::uint32_t y,
                             std::uint32_t z) {
  return Word(space) + Word(w) + Word(x) + Word(y) + Word(z);
}

}  // namespace swatch_bytes
