#include "engine/ConfusableDistance.h"

#include "engine/TypedBlanks.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> ParseConfusableDistance(std::string_view text) {
  const std::string_view number = WithoutTypedBlanks(text);
  const auto separators =
      std::count_if(number.begin(), number.end(), [](char c) { return c == '.' || c == ','; });
  const auto digits = std::count_if(number.begin(), number.end(), IsDigit);
  if (digits == 0 || separators > 1 ||
      digits + separators != static_cast<std::ptrdiff_t>(number.size())) {
    return std::nullopt;
  }
  // from_chars reads a decimal point whatever the locale.
  std::string pointed(number);
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  double value = 0;
  const auto [end, error] = std::from_chars(pointed.data(), pointed.data() + pointed.size(), value);
  if (error != std::errc() || end != pointed.data() + pointed.size() || !(value > 0) || value > 1) {
    return std::nullopt;
  }
  return value;
}

std::string ConfusableDistanceRefusal(std::string_view text) {
  std::string refusal = "\"";
  refusal.append(text);
  refusal.append("\" is not a distance: type a number above 0 and at most 1, such as 0.03");
  return refusal;
}
