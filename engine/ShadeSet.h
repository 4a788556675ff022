#pragma once

#include "engine/ColourValue.h"
#include "engine/ShadeBandScan.h"

#include <cstdint>
#include <vector>

// Membership of all 2^24 plain colours in a band's shade set, one bit each (2 MiB).
class ShadeSet {
public:
  explicit ShadeSet(const ShadeBand& band);

  // blue, green, red are a pixel's bytes in raster order.
  bool Contains(std::uint8_t blue, std::uint8_t green, std::uint8_t red) const {
    return ContainsPacked(IndexOf(blue, green, red));
  }
  // packed = blue | green << 8 | red << 16, which is a pixel's three bytes read as a
  // little-endian word; bits 24-31 are ignored.
  bool ContainsPacked(std::uint32_t packed) const {
    const std::uint32_t index = packed & 0xFFFFFFu;
    const std::uint32_t pair = index >> 8;
    // Most pixels are rejected by the small pair table, which stays in the nearest cache.
    return TestBit(pairs_, pair) && TestBit(bits_, index);
  }
  bool Empty() const { return empty_; }
  // The pair table: bit (green | red << 8) is set when some colour of the set has that green
  // and red; 65,536 bits in little-endian words.
  const std::uint64_t* PairBits() const { return pairs_.data(); }

private:
  static std::uint32_t IndexOf(std::uint8_t blue, std::uint8_t green, std::uint8_t red) {
    return static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8 | blue;
  }
  static bool TestBit(const std::vector<std::uint64_t>& bits, std::uint32_t index) {
    return (bits[index >> 6] >> (index & 63u) & 1u) != 0;
  }
  void Add(ColourValue colour);

  // One bit per colour, indexed by IndexOf.
  std::vector<std::uint64_t> bits_;
  // One bit per (red, green) pair that has at least one colour in the set (8 KiB).
  std::vector<std::uint64_t> pairs_;
  bool empty_ = true;
};
