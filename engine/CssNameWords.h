#pragma once

#include <span>
#include <string_view>

// The 148 CSS colour names in the order of CssNamedColours, each written as its words.
std::span<const std::string_view> CssNamesInWords();

// A CSS colour name written as the words it runs together: "darkslategray" gives
// "dark slate gray", "lightgoldenrodyellow" "light goldenrod yellow", "tan" "tan". Any other
// text comes back as it is.
std::string_view CssNameWords(std::string_view name);
