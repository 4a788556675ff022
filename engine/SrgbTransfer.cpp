#include "engine/SrgbTransfer.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace {

using LinearTable = std::array<double, 256>;

LinearTable MakeLinearTable() {
  LinearTable table{};
  for (std::size_t channel = 0; channel < table.size(); ++channel) {
    const double c = static_cast<double>(channel) / 255.0;
    table[channel] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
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
