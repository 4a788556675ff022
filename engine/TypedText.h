#pragma once

#include <string_view>

// Blanks (spaces and tabs) around what a person types count for nothing.
inline bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

inline std::string_view TrimmedOfBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}
