#include "engine/ContrastVerdict.h"

#include "engine/ColourText.h"

namespace {

// Large text (18 pt, or 14 pt bold) passes AA from this ratio.
constexpr double kLevelAALarge = 3.0;

}  // namespace

ContrastLevel LevelWithLargeText(double ratio) {
  const ContrastLevel normal = NormalTextLevel(ratio);
  if (normal == ContrastLevel::Fails && ratio >= kLevelAALarge) {
    return ContrastLevel::AALarge;
  }
  return normal;
}

std::string ContrastLineText(std::string_view against, double ratio, ContrastLevel level) {
  const std::string name = ContrastLevelName(level);
  return "On " + std::string(against) + ": " + ContrastRatioText(ratio) +
         (name.empty() ? "" : " " + name);
}

std::string ContrastVerdictText(ColourValue colour, ColourValue background) {
  const double ratio = ContrastRatio(colour, background);
  return ContrastLineText(HexText(background), ratio, LevelWithLargeText(ratio));
}
