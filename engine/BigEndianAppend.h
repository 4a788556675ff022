#pragma once

#include <cstdint>
#include <string>

// Appends the low 16 or all 32 bits of value to bytes, most significant byte first.
inline void AppendBig16(std::string& bytes, std::uint32_t value) {
  bytes += static_cast<char>(value >> 8 & 0xFF);
  bytes += static_cast<char>(value & 0xFF);
}

inline void AppendBig32(std::string& bytes, std::uint32_t value) {
  AppendBig16(bytes, value >> 16);
  AppendBig16(bytes, value & 0xFFFF);
}
