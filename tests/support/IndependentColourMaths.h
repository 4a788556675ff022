#pragma once

// The colour rules worked out again from first principles, without the program's code, so the
// tests of every level compare two independent derivations.

#include <cstdint>
#include <ostream>
#include <set>

namespace independent {

struct Rgb {
  int red;
  int green;
  int blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline void PrintTo(const Rgb& c, std::ostream* out) {
  *out << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

constexpr std::uint32_t Packed(Rgb c) {
  return static_cast<std::uint32_t>(c.red) | static_cast<std::uint32_t>(c.green) << 8 |
         static_cast<std::uint32_t>(c.blue) << 16;
}

// v * p / 100 rounded to nearest, halves up; v, p >= 0.
constexpr int ScaledChannel(int v, int p) {
  return (v * p + 50) / 100;
}

constexpr int Wrap(int v) {
  return ((v % 256) + 256) % 256;
}

constexpr Rgb Lighter(Rgb c, int p) {
  return {Wrap(c.red + ScaledChannel(255 - c.red, p)),
          Wrap(c.green + ScaledChannel(255 - c.green, p)),
          Wrap(c.blue + ScaledChannel(255 - c.blue, p))};
}

constexpr Rgb Darker(Rgb c, int p) {
  return {Wrap(c.red - ScaledChannel(c.red, p)), Wrap(c.green - ScaledChannel(c.green, p)),
          Wrap(c.blue - ScaledChannel(c.blue, p))};
}

// Packed colours of every shade of a plain target for percentages start..end (none when
// end < start).
inline std::set<std::uint32_t> Shades(Rgb target, int start, int end) {
  std::set<std::uint32_t> shades;
  for (int p = start; p <= end; ++p) {
    shades.insert(Packed(Lighter(target, p)));
    shades.insert(Packed(Darker(target, p)));
  }
  return shades;
}

// Where the cube holds a colour: tile (R mod 16, R div 16), blue to the right, green down.
struct CubePosition {
  int x;
  int y;
};

constexpr CubePosition CubePositionOf(Rgb c) {
  return {256 * (c.red % 16) + c.blue, 256 * (c.red / 16) + c.green};
}

// The colour the cube holds at pixel (x, y), 0 <= x, y < 4096.
constexpr Rgb CubeColourAt(int x, int y) {
  return {16 * (y / 256) + x / 256, y % 256, x % 256};
}

}  // namespace independent
