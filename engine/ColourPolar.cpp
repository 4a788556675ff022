#include "engine/ColourPolar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

}  // namespace

ChromaHue ChromaHueOf(const OpponentAxes& axes) {
  const double hue = std::atan2(axes.b, axes.a) * kDegreesPerRadian;
  return {std::hypot(axes.a, axes.b), hue < 0 ? hue + 360.0 : hue};
}

OpponentAxes OpponentAxesOf(const ChromaHue& polar) {
  const double chroma = std::max(polar.chroma, 0.0);
  const double radians = polar.hue / kDegreesPerRadian;
  return {chroma * std::cos(radians), chroma * std::sin(radians)};
}
