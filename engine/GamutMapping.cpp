#include "engine/GamutMapping.h"

#include "engine/ColourPolar.h"
#include "engine/OkLab.h"

namespace {

constexpr double kJustNoticeable = 0.02;
constexpr double kChromaStep = 0.0001;

struct OkLch {
  double lightness;
  ChromaHue polar;
};

bool InGamut(const SrgbTriple& c) {
  const auto inside = [](double channel) { return channel >= 0.0 && channel <= 1.0; };
  return inside(c.red) && inside(c.green) && inside(c.blue);
}

OkLab OkLabOfOkLch(const OkLch& c) {
  const OpponentAxes axes = OpponentAxesOf(c.polar);
  return {c.lightness, axes.a, axes.b};
}

}  // namespace

SrgbTriple GamutMapped(const OkLab& origin) {
  if (origin.lightness >= 1.0) {
    return {1.0, 1.0, 1.0};
  }
  if (origin.lightness <= 0.0) {
    return {0.0, 0.0, 0.0};
  }
  const SrgbTriple originSrgb = SrgbTripleOf(LinearSrgbFromOkLab(origin));
  if (InGamut(originSrgb)) {
    return originSrgb;
  }
  OkLch current{origin.lightness, ChromaHueOf({origin.a, origin.b})};
  SrgbTriple clipped = Clipped(originSrgb);
  if (DeltaEOk(OkLabFromLinearSrgb(LinearRgbOf(clipped)), origin) < kJustNoticeable) {
    return clipped;
  }
  double low = 0.0;
  double high = current.polar.chroma;
  bool lowInGamut = true;
  while (high - low > kChromaStep) {
    current.polar.chroma = (low + high) / 2.0;
    const OkLab currentLab = OkLabOfOkLch(current);
    const SrgbTriple currentSrgb = SrgbTripleOf(LinearSrgbFromOkLab(currentLab));
    if (lowInGamut && InGamut(currentSrgb)) {
      low = current.polar.chroma;
      continue;
    }
    clipped = Clipped(currentSrgb);
    const double difference = DeltaEOk(OkLabFromLinearSrgb(LinearRgbOf(clipped)), currentLab);
    if (difference < kJustNoticeable) {
      if (kJustNoticeable - difference < kChromaStep) {
        return clipped;
      }
      lowInGamut = false;
      low = current.polar.chroma;
    } else {
      high = current.polar.chroma;
    }
  }
  return clipped;
}
