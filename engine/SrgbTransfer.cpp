#include "engine/SrgbTransfer.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace {

using LinearTable = std::array<double, 256>;

LinearTable MakeLinearTable() {
  LinearTable table{};
  for (std::size_t channel = 0; channel < table.size(); ++channel) {
    table[channel] = ExtendedLinearFromSrgb(static_cast<double>(channel) / 255.0);
  }
  return table;
}

}  // namespace

double LinearFromSrgb(std::uint8_t channel) {
  // 256 powers once, instead of three for every colour asked about.
  static const LinearTable table = MakeLinearTable();
  return table[channel];
}

double SrgbFromLinear(double linear) {
  return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

double ExtendedLinearFromSrgb(double encoded) {
  const double magnitude = std::abs(encoded);
  const double linear =
      magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
  return std::copysign(linear, encoded);
}

double ExtendedSrgbFromLinear(double linear) {
  return std::copysign(SrgbFromLinear(std::abs(linear)), linear);
}
