#include "engine/ContrastRatio.h"

#include "engine/SrgbTransfer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// The least ratios for normal-size text.
constexpr double kLevelAA = 4.5;
constexpr double kLevelAAA = 7.0;

}  // namespace

double RelativeLuminance(ColourValue colour) {
  return RelativeLuminanceTerms().Of(colour.Red(), colour.Green(), colour.Blue());
}

const LuminanceTerms& RelativeLuminanceTerms() {
  static const LuminanceTerms terms = [] {
    LuminanceTerms made{};
    for (int value = 0; value < 256; ++value) {
      const double linear = LinearFromSrgb(static_cast<std::uint8_t>(value));
      const auto at = static_cast<std::size_t>(value);
      made.red[at] = 0.2126 * linear;
      made.green[at] = 0.7152 * linear;
      made.blue[at] = 0.0722 * linear;
    }
    return made;
  }();
  return terms;
}

double ContrastRatio(ColourValue first, ColourValue second) {
  return ContrastRatioOfLuminances(RelativeLuminance(first), RelativeLuminance(second));
}

double ContrastRatioOfLuminances(double first, double second) {
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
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
    case ContrastLevel::AALarge:
      return "AA large";
    case ContrastLevel::Fails:
      break;
  }
  return "";
}
