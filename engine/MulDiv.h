#pragma once

#include <cstdint>
#include <limits>

// number * numerator / denominator computed in 64 bits and rounded half away from zero.
// Returns -1 when denominator is 0 or the result does not fit 32 bits: callers tell a failed
// scaling by that value.
// Defined here so that a constant denominator compiles to a multiplication: the shade
// arithmetic calls it three times for every shade it computes.
constexpr std::int32_t MulDiv(std::int32_t number, std::int32_t numerator,
                              std::int32_t denominator) {
  if (denominator == 0) {
    return -1;
  }
  // |number * numerator| <= 2^62 and |denominator| <= 2^31: no step leaves 64 bits.
  const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
  const std::int64_t divisor = denominator;
  const std::int64_t productMagnitude = product < 0 ? -product : product;
  const std::int64_t divisorMagnitude = divisor < 0 ? -divisor : divisor;
  // Adding half the divisor before truncating rounds an exact half away from zero.
  const std::int64_t magnitude = (productMagnitude + divisorMagnitude / 2) / divisorMagnitude;
  const std::int64_t quotient = (product < 0) != (divisor < 0) ? -magnitude : magnitude;
  if (quotient < std::numeric_limits<std::int32_t>::min() ||
      quotient > std::numeric_limits<std::int32_t>::max()) {
    return -1;
  }
  return static_cast<std::int32_t>(quotient);
}
