#pragma once

#include <cstdint>
#include <string>

// Converts text to a 32-bit signed integer: leading spaces, one optional sign, then decimal
// digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X" (up to eight significant
// digits, taken as a 32-bit pattern), running to the end of the text.
// Throws EConvertError "'<text>' is not a valid integer value" otherwise, with the text as
// QuotedText shows it.
std::int32_t StrToInt(const std::string& text);
