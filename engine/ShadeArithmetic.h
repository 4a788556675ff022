#pragma once

#include "engine/ColourValue.h"

#include <cstdint>

// Moves each channel `percent` of the way toward 255, rounded as MulDiv(v, p, 100) rounds.
// Above 100 % each channel wraps modulo 256. System colours are resolved first.
ColourValue LightenColor(ColourValue colour, std::uint8_t percent);

// Moves each channel `percent` of the way toward 0, with the same rounding and wrapping.
ColourValue DarkenColor(ColourValue colour, std::uint8_t percent);
