#pragma once

#include "engine/ColourValue.h"

#include <array>
#include <cstdint>
#include <string>

// Contrast as the WCAG 2 guidelines measure it for text on a background.

// 0.2126 R + 0.7152 G + 0.0722 B of the linear channels: 0 for black, 1 for white.
double RelativeLuminance(ColourValue colour);

// The three weighted terms of the relative luminance for every channel value, and their sum
// exactly as RelativeLuminance adds them: for code that weighs many colours.
struct LuminanceTerms {
  std::array<double, 256> red;
  std::array<double, 256> green;
  std::array<double, 256> blue;

  double Of(std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
    return red[r] + green[g] + blue[b];
  }
};
const LuminanceTerms& RelativeLuminanceTerms();

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter of the two: 1 to 21, the same either way round.
double ContrastRatio(ColourValue first, ColourValue second);
// The same from the two relative luminances, as ContrastRatio computes it from the colours'.
double ContrastRatioOfLuminances(double first, double second);

// "4.48:1": the ratio with two decimals, rounded half up.
std::string ContrastRatioText(double ratio);

// What a ratio passes for normal-size text, decided on the unrounded ratio: a ratio shown as
// "4.50:1" may still fail AA.
// AALarge is AA for large text only; NormalTextLevel never gives it.
enum class ContrastLevel { Fails, AALarge, AA, AAA };
ContrastLevel NormalTextLevel(double ratio);
// "" for Fails, "AA large", "AA", "AAA".
const char* ContrastLevelName(ContrastLevel level);
