#pragma once

#include <algorithm>
#include <string_view>

// Names typed or stored in any case: only the ASCII letters have a case here.

inline char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether text is lowerCase in any mix of cases.
inline bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
  return text.size() == lowerCase.size() &&
         std::equal(text.begin(), text.end(), lowerCase.begin(),
                    [](char a, char b) { return LowerAscii(a) == b; });
}
