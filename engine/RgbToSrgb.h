#pragma once

#include <array>
#include <cstdint>
#include <vector>

// 8-bit pixels of an RGB colour space converted to sRGB: each channel through its own curve to
// linear light, the three through a matrix to linear sRGB, clipped to 0-1, and through the sRGB
// curve back to 8 bits, rounded to nearest.
class RgbToSrgb {
public:
  // The linear light (0-1) of each 8-bit value of red, green and blue.
  using Curves = std::array<std::array<double, 256>, 3>;
  // Linear sRGB red, green, blue (rows) from the space's linear red, green, blue (columns).
  using Matrix = std::array<std::array<double, 3>, 3>;
  using Colour = std::array<std::uint8_t, 3>;  // red, green, blue

  RgbToSrgb(const Curves& toLinear, const Matrix& toSrgb);

  // Converts width pixels of blue, green, red, in place; each channel within one unit of
  // Reference (linear light in whole levels of 1/65535).
  void ConvertBgrRow(std::uint8_t* row, int width) const;

  // One colour converted in double precision, straight from the curves and the matrix: the
  // reference for ConvertBgrRow.
  Colour Reference(Colour colour) const;

private:
  Curves curves_;
  Matrix matrix_;
  // What each 8-bit value of red, green and blue adds to linear sRGB red, green and blue, in
  // levels of 1/65535.
  std::array<std::array<std::array<std::int32_t, 3>, 256>, 3> shares_{};
  // The 8-bit sRGB value of each linear level.
  std::vector<std::uint8_t> encode_;
};
