#pragma once

#include <cstdint>

// Unsigned numbers stored in a file's bytes, least (Little) or most (Big) significant byte
// first. `bytes` must hold the number's whole width.

inline std::uint32_t Little16(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0] | bytes[1] << 8);
}

inline std::uint32_t Little24(const std::uint8_t* bytes) {
  return Little16(bytes) | static_cast<std::uint32_t>(bytes[2]) << 16;
}

inline std::uint32_t Little32(const std::uint8_t* bytes) {
  return Little16(bytes) | Little16(bytes + 2) << 16;
}

inline std::uint32_t Big16(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0] << 8 | bytes[1]);
}

inline std::uint32_t Big32(const std::uint8_t* bytes) {
  return Big16(bytes) << 16 | Big16(bytes + 2);
}
