#pragma once

#include "engine/ColourValue.h"
#include "tests/support/IndependentColourMaths.h"

// A program colour's channels, to compare with the colours worked out independently.
inline independent::Rgb RgbOf(ColourValue colour) {
  return {colour.Red(), colour.Green(), colour.Blue()};
}
