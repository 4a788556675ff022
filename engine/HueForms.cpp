#include "engine/HueForms.h"

#include <algorithm>
#include <cmath>

namespace {

// Where a hue (0-360) stands on one channel's ramp: CSS Color 4's k = (n + hue / 30) mod 12
// for HSL, with a period of 12, and (n + hue / 60) mod 6 for HSV.
double HueSector(double hue, double offset, double period) {
  return std::fmod(offset + hue / (360.0 / period), period);
}

double NormalisedHue(double hue) {
  const double wrapped = std::fmod(hue, 360.0);
  return wrapped < 0 ? wrapped + 360.0 : wrapped;
}

}  // namespace

SrgbTriple SrgbFromHsl(double hue, double saturation, double lightness) {
  const double h = NormalisedHue(hue);
  const double a = saturation * std::min(lightness, 1.0 - lightness);
  const auto channel = [&](double offset) {
    const double k = HueSector(h, offset, 12.0);
    return lightness - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
  };
  return {channel(0.0), channel(8.0), channel(4.0)};
}

SrgbTriple SrgbFromHsv(double hue, double saturation, double value) {
  const double h = NormalisedHue(hue);
  const auto channel = [&](double offset) {
    const double k = HueSector(h, offset, 6.0);
    return value - value * saturation * std::max(0.0, std::min({k, 4.0 - k, 1.0}));
  };
  return {channel(5.0), channel(3.0), channel(1.0)};
}

SrgbTriple SrgbFromHwb(double hue, double whiteness, double blackness) {
  if (whiteness + blackness >= 1.0) {
    const double grey = whiteness / (whiteness + blackness);
    return {grey, grey, grey};
  }
  const SrgbTriple pure = SrgbFromHsl(hue, 1.0, 0.5);
  const double scale = 1.0 - whiteness - blackness;
  return {pure.red * scale + whiteness, pure.green * scale + whiteness,
          pure.blue * scale + whiteness};
}

Hwb HwbOf(ColourValue colour) {
  const double red = colour.Red();
  const double green = colour.Green();
  const double blue = colour.Blue();
  const double max = std::max({red, green, blue});
  const double min = std::min({red, green, blue});
  Hwb hwb;
  hwb.whiteness = min / 255.0;
  hwb.blackness = 1.0 - max / 255.0;
  const double chroma = max - min;
  if (chroma == 0) {
    return hwb;
  }
  double hue = 0;
  if (max == red) {
    hue = 60.0 * (green - blue) / chroma;
  } else if (max == green) {
    hue = 60.0 * (blue - red) / chroma + 120.0;
  } else {
    hue = 60.0 * (red - green) / chroma + 240.0;
  }
  hwb.hue = hue < 0 ? hue + 360.0 : hue;
  return hwb;
}
