#include "toolkit/base/StrToInt.h"

#include "engine/HexDigits.h"
#include "toolkit/base/Exceptions.h"
#include "toolkit/base/QuotedText.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace {

// The 32-bit pattern of up to eight significant hex digits (leading zeros do not count).
std::optional<std::uint32_t> ParseHex(std::string_view digits) {
  if (digits.empty()) {
    return std::nullopt;
  }
  std::uint32_t pattern = 0;
  int significant = 0;
  for (char c : digits) {
    const std::optional<unsigned> digit = HexDigitValue(c);
    if (!digit) {
      return std::nullopt;
    }
    if (significant > 0 || *digit != 0) {
      if (++significant > 8) {
        return std::nullopt;
      }
    }
    pattern = pattern << 4 | *digit;
  }
  return pattern;
}

// The magnitude of a decimal number, or nothing once it exceeds 2^31 (the largest negative
// magnitude).
std::optional<std::int64_t> ParseDecimalMagnitude(std::string_view digits) {
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  if (digits.empty()) {
    return std::nullopt;
  }
  std::int64_t magnitude = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > kLimit) {
      return std::nullopt;
    }
  }
  return magnitude;
}

std::optional<std::int32_t> Parse(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    return std::nullopt;
  }
  text.remove_prefix(start);

  bool negative = false;
  if (text.front() == '-' || text.front() == '+') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }

  for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (text.starts_with(prefix)) {
      const std::optional<std::uint32_t> pattern = ParseHex(text.substr(prefix.size()));
      if (!pattern) {
        return std::nullopt;
      }
      // Negation wraps, so "-$80000000" stays the smallest value.
      return static_cast<std::int32_t>(negative ? 0u - *pattern : *pattern);
    }
  }

  const std::optional<std::int64_t> magnitude = ParseDecimalMagnitude(text);
  if (!magnitude) {
    return std::nullopt;
  }
  const std::int64_t value = negative ? -*magnitude : *magnitude;
  if (value > INT32_MAX) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t StrToInt(const std::string& text) {
  const std::optional<std::int32_t> value = Parse(text);
  if (!value) {
    throw EConvertError("'" + QuotedText(text) + "' is not a valid integer value");
  }
  return *value;
}
