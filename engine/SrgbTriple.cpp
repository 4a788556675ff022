#include "engine/SrgbTriple.h"

#include "engine/SrgbTransfer.h"

#include <algorithm>

SrgbTriple SrgbTripleOf(const LinearRgb& linear) {
  return {ExtendedSrgbFromLinear(linear.red), ExtendedSrgbFromLinear(linear.green),
          ExtendedSrgbFromLinear(linear.blue)};
}

LinearRgb LinearRgbOf(const SrgbTriple& encoded) {
  return {ExtendedLinearFromSrgb(encoded.red), ExtendedLinearFromSrgb(encoded.green),
          ExtendedLinearFromSrgb(encoded.blue)};
}

SrgbTriple Clipped(const SrgbTriple& c) {
  return {std::clamp(c.red, 0.0, 1.0), std::clamp(c.green, 0.0, 1.0), std::clamp(c.blue, 0.0, 1.0)};
}
