#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the distance box holds when it opens.
inline constexpr std::string_view kDefaultConfusableDistanceText = "0.03";

// A deltaE OK distance typed by a person: digits with at most one decimal point or comma
// ("0.03", "0,03", ".5", "1"), blanks and tabs allowed around it, above 0 and at most 1.
// Anything else gives nothing.
std::optional<double> ParseConfusableDistance(std::string_view text);

// Why a text was refused, naming the range.
std::string ConfusableDistanceRefusal(std::string_view text);
