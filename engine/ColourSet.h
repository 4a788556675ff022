#pragma once

#include "engine/ColourValue.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A set of 24-bit colours as 16,777,216 bits (2 MiB). A colour's bit is its key, the pixel's
// three bytes in memory order (blue, green, red) read as a little-endian number: blue + 256
// green + 65536 red, so a row of the cube (one red and green, every blue) is 256 bits in a row.
class ColourSet {
public:
  static constexpr std::size_t kColours = std::size_t{1} << 24;
  static constexpr std::size_t kWords = kColours / 64;

  ColourSet() : words_(kWords) {}

  static constexpr std::uint32_t KeyOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return std::uint32_t{blue} | std::uint32_t{green} << 8 | std::uint32_t{red} << 16;
  }
  static constexpr std::uint32_t KeyOf(ColourValue colour) {
    return KeyOf(colour.Red(), colour.Green(), colour.Blue());
  }
  static constexpr ColourValue ColourOfKey(std::uint32_t key) {
    return ColourValue::FromChannels(static_cast<std::int32_t>(key >> 16 & 0xFF),
                                     static_cast<std::int32_t>(key >> 8 & 0xFF),
                                     static_cast<std::int32_t>(key & 0xFF));
  }

  // key < kColours.
  void Insert(std::uint32_t key) { words_[key >> 6] |= std::uint64_t{1} << (key & 63); }
  bool ContainsKey(std::uint32_t key) const { return (words_[key >> 6] >> (key & 63) & 1) != 0; }
  // The top byte of the colour is ignored.
  bool Contains(ColourValue colour) const { return ContainsKey(KeyOf(colour)); }

  std::int64_t Count() const;

  // Word i holds keys 64 i .. 64 i + 63, the lowest in bit 0.
  std::uint64_t* Words() { return words_.data(); }
  const std::uint64_t* Words() const { return words_.data(); }

  friend bool operator==(const ColourSet&, const ColourSet&) = default;

private:
  std::vector<std::uint64_t> words_;
};
