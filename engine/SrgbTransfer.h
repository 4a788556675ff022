#pragma once

#include <cstdint>

// The linear light (0-1) of an 8-bit sRGB channel: c / 12.92 up to c = 0.04045, else
// ((c + 0.055) / 1.055)^2.4, with c = channel / 255.
double LinearFromSrgb(std::uint8_t channel);

// The sRGB encoding (0-1) of linear light (0-1): 12.92 l up to l = 0.0031308, else
// 1.055 l^(1/2.4) - 0.055.
double SrgbFromLinear(double linear);

// The same two curves over every real number, mirrored through zero as CSS Color 4 extends them,
// for colours outside sRGB (a channel below 0 or above 1).
double ExtendedLinearFromSrgb(double encoded);
double ExtendedSrgbFromLinear(double linear);
