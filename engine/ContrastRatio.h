#pragma once

#include "engine/ColourValue.h"

#include <string>

// Contrast as the WCAG 2 guidelines measure it for text on a background.

// 0.2126 R + 0.7152 G + 0.0722 B of the linear channels: 0 for black, 1 for white.
double RelativeLuminance(ColourValue colour);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter of the two: 1 to 21, the same either way round.
double ContrastRatio(ColourValue first, ColourValue second);

// "4.48:1": the ratio with two decimals, rounded half up.
std::string ContrastRatioText(double ratio);

// What a ratio passes for normal-size text, decided on the unrounded ratio: a ratio shown as
// "4.50:1" may still fail AA.
enum class ContrastLevel { Fails, AA, AAA };
ContrastLevel NormalTextLevel(double ratio);
// "" for Fails, "AA", "AAA".
const char* ContrastLevelName(ContrastLevel level);
