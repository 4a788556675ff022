#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Hexadecimal digits, read in either case and written in upper case.

// 0-15 for a hexadecimal digit, none for any other character.
constexpr std::optional<unsigned> HexDigitValue(char c) {
  if (c >= '0' && c <= '9') {
    return static_cast<unsigned>(c - '0');
  }
  if (c >= 'a' && c <= 'f') {
    return static_cast<unsigned>(c - 'a' + 10);
  }
  if (c >= 'A' && c <= 'F') {
    return static_cast<unsigned>(c - 'A' + 10);
  }
  return std::nullopt;
}

// A channel 0-255 in one hexadecimal digit d, which stands for dd, or in two; none where a
// character is no hexadecimal digit.
constexpr std::optional<int> HexChannel(std::string_view digits) {
  int value = 0;
  for (const char c : digits) {
    const std::optional<unsigned> digit = HexDigitValue(c);
    if (!digit) {
      return std::nullopt;
    }
    value = value * 16 + static_cast<int>(*digit);
  }
  return digits.size() == 1 ? value * 17 : value;
}

// Appends the lowest `digits` hexadecimal digits of value, most significant first.
inline void AppendHexDigits(std::string& text, std::uint32_t value, int digits) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
    text += kDigits[value >> shift & 0xF];
  }
}
