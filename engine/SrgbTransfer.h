#pragma once

#include <cstdint>

// The linear light (0-1) of an 8-bit sRGB channel: c / 12.92 up to c = 0.04045, else
// ((c + 0.055) / 1.055)^2.4, with c = channel / 255.
double LinearFromSrgb(std::uint8_t channel);
