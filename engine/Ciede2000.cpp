#include "engine/Ciede2000.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

double Squared(double x) {
  return x * x;
}

double PowerSeven(double x) {
  const double cube = x * x * x;
  return cube * cube * x;
}

// sqrt(c^7 / (c^7 + 25^7)): near 1 for strongly chromatic colours, near 0 for greyish ones.
double ChromaWeight(double chroma) {
  const double seventh = PowerSeven(chroma);
  return std::sqrt(seventh / (seventh + PowerSeven(25.0)));
}

// A colour with its a* axis stretched near the neutral axis: chroma and hue in degrees 0-360
// (hue 0 for a neutral colour).
struct ChromaHue {
  double chroma;
  double hue;
};

ChromaHue StretchedChromaHue(const CieLab& c, double stretch) {
  const double a = c.a * stretch;
  const double chroma = std::hypot(a, c.b);
  if (a == 0.0 && c.b == 0.0) {
    return {chroma, 0.0};
  }
  const double hue = std::atan2(c.b, a) / kDegree;
  return {chroma, hue < 0.0 ? hue + 360.0 : hue};
}

// The hue difference second - first in -180..180 degrees; 0 when either colour is neutral.
double HueDifference(const ChromaHue& first, const ChromaHue& second) {
  if (first.chroma * second.chroma == 0.0) {
    return 0.0;
  }
  const double difference = second.hue - first.hue;
  if (difference > 180.0) {
    return difference - 360.0;
  }
  if (difference < -180.0) {
    return difference + 360.0;
  }
  return difference;
}

// The mean hue, taken the short way round the circle; the sum when either colour is neutral.
double MeanHue(const ChromaHue& first, const ChromaHue& second) {
  const double sum = first.hue + second.hue;
  if (first.chroma * second.chroma == 0.0) {
    return sum;
  }
  if (std::abs(first.hue - second.hue) <= 180.0) {
    return sum / 2.0;
  }
  return sum < 360.0 ? (sum + 360.0) / 2.0 : (sum - 360.0) / 2.0;
}

}  // namespace

double Ciede2000(const CieLab& first, const CieLab& second) {
  const double meanChroma = (std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2.0;
  const double stretch = 1.0 + 0.5 * (1.0 - ChromaWeight(meanChroma));
  const ChromaHue one = StretchedChromaHue(first, stretch);
  const ChromaHue two = StretchedChromaHue(second, stretch);

  const double lightnessDifference = second.lightness - first.lightness;
  const double chromaDifference = two.chroma - one.chroma;
  const double hueDifference =
      2.0 * std::sqrt(one.chroma * two.chroma) * std::sin(HueDifference(one, two) / 2.0 * kDegree);

  const double meanLightness = (first.lightness + second.lightness) / 2.0;
  const double meanStretchedChroma = (one.chroma + two.chroma) / 2.0;
  const double meanHue = MeanHue(one, two);

  const double t = 1.0 - 0.17 * std::cos((meanHue - 30.0) * kDegree) +
                   0.24 * std::cos(2.0 * meanHue * kDegree) +
                   0.32 * std::cos((3.0 * meanHue + 6.0) * kDegree) -
                   0.20 * std::cos((4.0 * meanHue - 63.0) * kDegree);
  const double lightnessOffset = Squared(meanLightness - 50.0);
  const double lightnessScale = 1.0 + 0.015 * lightnessOffset / std::sqrt(20.0 + lightnessOffset);
  const double chromaScale = 1.0 + 0.045 * meanStretchedChroma;
  const double hueScale = 1.0 + 0.015 * meanStretchedChroma * t;
  // The blue region's rotation term.
  const double rotationAngle = 30.0 * std::exp(-Squared((meanHue - 275.0) / 25.0));
  const double rotation =
      -std::sin(2.0 * rotationAngle * kDegree) * 2.0 * ChromaWeight(meanStretchedChroma);

  const double lightnessTerm = lightnessDifference / lightnessScale;
  const double chromaTerm = chromaDifference / chromaScale;
  const double hueTerm = hueDifference / hueScale;
  return std::sqrt(Squared(lightnessTerm) + Squared(chromaTerm) + Squared(hueTerm) +
                   rotation * chromaTerm * hueTerm);
}
