#pragma once

#include <optional>
#include <string>
#include <string_view>

// The least contrast ratio a person types for the contrast map.

// What the box holds at first: the AA level for normal text.
inline constexpr std::string_view kFirstLeastContrastRatioText = "4.5";

// A number from 1 to 21 inclusive in decimal digits, with at most one decimal point or comma
// and digits on either side of it or both ("4.5", "4,5", "7", "7.", "21"), blanks and tabs
// allowed around it. Anything else (a sign, an exponent, a second separator, no digit, a number
// outside the range) gives nothing.
std::optional<double> ParseLeastContrastRatio(std::string_view text);

// The message for text that ParseLeastContrastRatio refuses:
// Not a contrast ratio from 1 to 21: "<text>"
std::string LeastContrastRatioRefusal(std::string_view text);
