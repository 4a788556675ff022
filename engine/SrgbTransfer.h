#pragma once

#include <cstdint>

// The linear light (0-1) of an 8-bit sRGB channel: c / 12.92 up to c = 0.04045, else
// ((c + 0.055) / 1.055)^2.4, with c = channel / 255.
double LinearFromSrgb(std::uint8_t channel);

// The same for an encoded value c, 0-1, between the 8-bit steps too.
double LinearFromSrgbUnit(double c);

// The sRGB encoding (0-1) of linear light (0-1): 12.92 l up to l = 0.0031308, else
// 1.055 l^(1/2.4) - 0.055.
double SrgbFromLinear(double linear);
