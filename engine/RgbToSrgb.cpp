#include "engine/RgbToSrgb.h"

#include "engine/SrgbTransfer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Linear steps fine enough that the darkest sRGB values, where the curve is steepest, are
// told apart (one step is a twentieth of an 8-bit unit there).
constexpr int kLevels = 65535;

std::uint8_t Encoded(double linear) {
  return static_cast<std::uint8_t>(
      std::lround(255.0 * SrgbFromLinear(std::clamp(linear, 0.0, 1.0))));
}

}  // namespace

RgbToSrgb::RgbToSrgb(const Curves& toLinear, const Matrix& toSrgb)
    : curves_(toLinear), matrix_(toSrgb), encode_(kLevels + 1) {
  for (std::size_t channel = 0; channel < 3; ++channel) {
    for (std::size_t value = 0; value < 256; ++value) {
      for (std::size_t out = 0; out < 3; ++out) {
        shares_[channel][value][out] = static_cast<std::int32_t>(
            std::lround(toSrgb[out][channel] * toLinear[channel][value] * kLevels));
      }
    }
  }
  for (std::size_t level = 0; level < encode_.size(); ++level) {
    encode_[level] = Encoded(static_cast<double>(level) / kLevels);
  }
}

void RgbToSrgb::ConvertBgrRow(std::uint8_t* row, int width) const {
  // Pointers in locals: the row's bytes may alias any member, so each store to them would make
  // the compiler read the members again.
  const auto* red = shares_[0].data();
  const auto* green = shares_[1].data();
  const auto* blue = shares_[2].data();
  const std::uint8_t* encode = encode_.data();
  const auto level = [encode](std::int32_t linear) {
    return encode[std::min(std::max(linear, 0), kLevels)];
  };
  for (int x = 0; x < width; ++x, row += 3) {
    const std::array<std::int32_t, 3>& fromRed = red[row[2]];
    const std::array<std::int32_t, 3>& fromGreen = green[row[1]];
    const std::array<std::int32_t, 3>& fromBlue = blue[row[0]];
    const std::uint8_t outRed = level(fromRed[0] + fromGreen[0] + fromBlue[0]);
    const std::uint8_t outGreen = level(fromRed[1] + fromGreen[1] + fromBlue[1]);
    const std::uint8_t outBlue = level(fromRed[2] + fromGreen[2] + fromBlue[2]);
    row[0] = outBlue;
    row[1] = outGreen;
    row[2] = outRed;
  }
}

RgbToSrgb::Colour RgbToSrgb::Reference(Colour colour) const {
  std::array<double, 3> linear{};
  for (std::size_t channel = 0; channel < 3; ++channel) {
    linear[channel] = curves_[channel][colour[channel]];
  }
  Colour out{};
  for (std::size_t channel = 0; channel < 3; ++channel) {
    out[channel] = Encoded(matrix_[channel][0] * linear[0] + matrix_[channel][1] * linear[1] +
                           matrix_[channel][2] * linear[2]);
  }
  return out;
}
