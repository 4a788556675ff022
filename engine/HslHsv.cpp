#include "engine/HslHsv.h"

#include <algorithm>

// Every quantity is a ratio of small integers, so each is rounded from its exact value in
// integer arithmetic: a half (such as a saturation of exactly 2.5 %) always rounds up, which
// floating point would not promise.

namespace {

// numerator / denominator rounded half up; numerator >= 0, denominator > 0.
int RoundedRatio(int numerator, int denominator) {
  return (2 * numerator + denominator) / (2 * denominator);
}

// 100 * part / whole rounded half up; 0 when whole is 0.
int Percent(int part, int whole) {
  return whole == 0 ? 0 : RoundedRatio(100 * part, whole);
}

struct Extremes {
  int red;
  int green;
  int blue;
  int max;
  int min;
  int Chroma() const { return max - min; }
};

Extremes ExtremesOf(ColourValue colour) {
  const int red = colour.Red();
  const int green = colour.Green();
  const int blue = colour.Blue();
  return {red, green, blue, std::max({red, green, blue}), std::min({red, green, blue})};
}

// The hexagonal hue in whole degrees. The hue times the chroma is an integer, which keeps the
// rounding exact.
int WholeHue(const Extremes& c) {
  const int chroma = c.Chroma();
  if (chroma == 0) {
    return 0;
  }
  int hueTimesChroma = 0;
  if (c.max == c.red) {
    hueTimesChroma = 60 * (c.green - c.blue);
    if (hueTimesChroma < 0) {
      hueTimesChroma += 360 * chroma;
    }
  } else if (c.max == c.green) {
    hueTimesChroma = 60 * (c.blue - c.red) + 120 * chroma;
  } else {
    hueTimesChroma = 60 * (c.red - c.green) + 240 * chroma;
  }
  const int hue = RoundedRatio(hueTimesChroma, chroma);
  return hue == 360 ? 0 : hue;
}

}  // namespace

WholeHsl HslOf(ColourValue colour) {
  const Extremes c = ExtremesOf(colour);
  const int sum = c.max + c.min;
  // Lightness is sum / 510; saturation is chroma / (1 - |2 * lightness - 1|), which is
  // chroma / (255 - |sum - 255|) in channel units (0 only for black and white, where chroma is 0).
  const int saturationBase = 255 - (sum > 255 ? sum - 255 : 255 - sum);
  return {WholeHue(c), Percent(c.Chroma(), saturationBase), Percent(sum, 510)};
}

WholeHsv HsvOf(ColourValue colour) {
  const Extremes c = ExtremesOf(colour);
  return {WholeHue(c), Percent(c.Chroma(), c.max), Percent(c.max, 255)};
}
