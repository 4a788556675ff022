#pragma once

#include <string_view>

// The blanks people may type around a value: spaces and tabs.
inline bool IsTypedBlank(char c) {
  return c == ' ' || c == '\t';
}

// The text without the blanks around it.
inline std::string_view WithoutTypedBlanks(std::string_view text) {
  while (!text.empty() && IsTypedBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsTypedBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}
