#include "engine/LeastContrastRatio.h"

#include "engine/TypedBlanks.h"

#include <charconv>
#include <system_error>

namespace {

constexpr double kLeastRatio = 1.0;
constexpr double kGreatestRatio = 21.0;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> ParseLeastContrastRatio(std::string_view text) {
  // The digits with the separator made a point, for a conversion that follows no locale.
  std::string number;
  bool digit = false;
  bool separator = false;
  for (const char c : WithoutTypedBlanks(text)) {
    if (IsDigit(c)) {
      digit = true;
      number += c;
    } else if ((c == '.' || c == ',') && !separator) {
      separator = true;
      number += '.';
    } else {
      return std::nullopt;
    }
  }
  if (!digit) {
    return std::nullopt;
  }
  double ratio = 0;
  const char* end = number.data() + number.size();
  const std::from_chars_result read = std::from_chars(number.data(), end, ratio);
  if (read.ec != std::errc() || read.ptr != end || ratio < kLeastRatio || ratio > kGreatestRatio) {
    return std::nullopt;
  }
  return ratio;
}

std::string LeastContrastRatioRefusal(std::string_view text) {
  return "Not a contrast ratio from 1 to 21: \"" + std::string(text) + "\"";
}
