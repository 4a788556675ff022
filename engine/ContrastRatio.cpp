#include "engine/ContrastRatio.h"

#include "engine/SrgbTransfer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The least ratios for normal-size text.
constexpr double kLevelAA = 4.5;
constexpr double kLevelAAA = 7.0;

}  // namespace

double RelativeLuminance(ColourValue colour) {
  return 0.2126 * LinearFromSrgb(colour.Red()) + 0.7152 * LinearFromSrgb(colour.Green()) +
         0.0722 * LinearFromSrgb(colour.Blue());
}

double ContrastRatio(ColourValue first, ColourValue second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::string ContrastRatioText(double ratio) {
  // Hundredths; the ratio is at most 21, so this fits easily.
  const auto hundredths = static_cast<std::int64_t>(std::floor(ratio * 100.0 + 0.5));
  const std::int64_t fraction = hundredths % 100;
  return std::to_string(hundredths / 100) + (fraction < 10 ? ".0" : ".") +
         std::to_string(fraction) + ":1";
}

ContrastLevel NormalTextLevel(double ratio) {
  if (ratio >= kLevelAAA) {
    return ContrastLevel::AAA;
  }
  if (ratio >= kLevelAA) {
    return ContrastLevel::AA;
  }
  return ContrastLevel::Fails;
}

const char* ContrastLevelName(ContrastLevel level) {
  switch (level) {
    case ContrastLevel::AAA:
      return "AAA";
    case ContrastLevel::AA:
      return "AA";
    case ContrastLevel::Fails:
      break;
  }
  return "";
}
