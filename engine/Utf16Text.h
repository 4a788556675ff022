#pragma once

#include <string>
#include <string_view>

// The UTF-16 the Adobe swatch formats store names in, to and from the UTF-8 of the program.
// A byte that is not part of valid UTF-8, and a lone surrogate, become U+FFFD.
std::u16string Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::u16string_view text);

// Appends text as big-endian UTF-16 code units.
void AppendBigEndianUtf16(std::string& bytes, std::u16string_view text);
