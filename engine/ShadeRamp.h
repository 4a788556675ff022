#pragma once

#include "engine/ColourValue.h"
#include "engine/Palette.h"

#include <array>
#include <string_view>
#include <vector>

// A shade of a web ramp: the number after the name and its OKLCH lightness (0-1).
struct ShadeRampStep {
  int number;
  double lightness;
};

// Lightest to darkest, numbered as Tailwind numbers its shades.
inline constexpr std::array<ShadeRampStep, 11> kShadeRampSteps{{{50, 0.97},
                                                                {100, 0.93},
                                                                {200, 0.87},
                                                                {300, 0.78},
                                                                {400, 0.68},
                                                                {500, 0.58},
                                                                {600, 0.49},
                                                                {700, 0.41},
                                                                {800, 0.34},
                                                                {900, 0.27},
                                                                {950, 0.20}}};

// The eleven swatches "<stem>-50" ... "<stem>-950" of `colour` made in OKLCH: its hue and
// chroma at each step's lightness, the chroma reduced by CSS Color 4's gamut mapping
// (GamutMapped) as far as sRGB needs, rounded to 8-bit channels. The stem is used as given.
std::vector<PaletteEntry> ShadeRamp(ColourValue colour, std::string_view stem);
