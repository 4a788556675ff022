#include "engine/SwatchColourModels.h"

#include "engine/CssLab.h"
#include "engine/SrgbTransfer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A channel that is not a number (a damaged file's) reads as 0.
std::int32_t EightBits(double unit) {
  const double clamped = std::isnan(unit) ? 0.0 : std::clamp(unit, 0.0, 1.0);
  return static_cast<std::int32_t>(std::lround(clamped * 255.0));
}

}  // namespace

ColourValue ColourOfUnitRgb(double red, double green, double blue) {
  return ColourValue::FromChannels(EightBits(red), EightBits(green), EightBits(blue));
}

ColourValue ColourOfGrey(double level) {
  return ColourOfUnitRgb(level, level, level);
}

ColourValue ColourOfHsb(double hue, double saturation, double brightness) {
  const double h = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 60.0;
  const double s = std::clamp(saturation, 0.0, 1.0);
  const double v = std::clamp(brightness, 0.0, 1.0);
  // The channel of each sector's rising or falling edge, as in Smith's hexcone model.
  const auto channel = [&](double n) {
    const double k = std::fmod(n + h, 6.0);
    return v - v * s * std::clamp(std::min(k, 4.0 - k), 0.0, 1.0);
  };
  return ColourOfUnitRgb(channel(5), channel(3), channel(1));
}

ColourValue ColourOfNaiveCmyk(double cyan, double magenta, double yellow, double black) {
  const double paper = 1.0 - std::clamp(black, 0.0, 1.0);
  return ColourOfUnitRgb((1.0 - std::clamp(cyan, 0.0, 1.0)) * paper,
                         (1.0 - std::clamp(magenta, 0.0, 1.0)) * paper,
                         (1.0 - std::clamp(yellow, 0.0, 1.0)) * paper);
}

ColourValue ColourOfD50Lab(double lightness, double a, double b) {
  const LinearRgb linear = LinearSrgbFromCssLab({lightness, a, b});
  const auto encoded = [](double l) { return SrgbFromLinear(std::clamp(l, 0.0, 1.0)); };
  return ColourOfUnitRgb(encoded(linear.red), encoded(linear.green), encoded(linear.blue));
}
