#include "engine/SwatchColourModels.h"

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

using Matrix = double[3][3];

// Bradford's adaptation from D50 to D65 and D65 XYZ to linear sRGB, as Lindbloom tabulates
// them.
constexpr Matrix kD50ToD65 = {
    {0.9555766, -0.0230393, 0.0631636},
    {-0.0282895, 1.0099416, 0.0210077},
    {0.0122982, -0.0204830, 1.3299098},
};
constexpr Matrix kXyzToLinearSrgb = {
    {3.2404542, -1.5371385, -0.4985314},
    {-0.9692660, 1.8760108, 0.0415560},
    {0.0556434, -0.2040259, 1.0572252},
};
// The D50 white, Y = 1.
constexpr double kD50White[3] = {0.96422, 1.0, 0.82521};

struct Vector {
  double v[3];
};

Vector Apply(const Matrix& m, const Vector& x) {
  Vector y{};
  for (int row = 0; row < 3; ++row) {
    y.v[row] = m[row][0] * x.v[0] + m[row][1] * x.v[1] + m[row][2] * x.v[2];
  }
  return y;
}

// The inverse of CIE's cube root with its linear part near black.
double InverseLabCurve(double f) {
  constexpr double kJoin = 6.0 / 29.0;
  return f > kJoin ? f * f * f : 3.0 * kJoin * kJoin * (f - 4.0 / 29.0);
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
  const double fy = (lightness + 16.0) / 116.0;
  const Vector xyzD50{{InverseLabCurve(fy + a / 500.0) * kD50White[0],
                       InverseLabCurve(fy) * kD50White[1],
                       InverseLabCurve(fy - b / 200.0) * kD50White[2]}};
  const Vector linear = Apply(kXyzToLinearSrgb, Apply(kD50ToD65, xyzD50));
  const auto encoded = [](double l) { return SrgbFromLinear(std::clamp(l, 0.0, 1.0)); };
  return ColourOfUnitRgb(encoded(linear.v[0]), encoded(linear.v[1]), encoded(linear.v[2]));
}
