#pragma once

#include <cstdint>

// A 32-bit colour: red in bits 0-7, green in 8-15, blue in 16-23. A plain colour has a zero
// top byte; a value with the top bit set names a system colour by its low byte.
class ColourValue {
public:
  constexpr ColourValue() = default;
  constexpr explicit ColourValue(std::uint32_t raw) : raw_(raw) {}

  // Each channel is taken modulo 256, so -1 gives 255 and 256 gives 0.
  static constexpr ColourValue FromChannels(std::int32_t red, std::int32_t green,
                                            std::int32_t blue) {
    return ColourValue(static_cast<std::uint32_t>(static_cast<std::uint8_t>(red)) |
                       static_cast<std::uint32_t>(static_cast<std::uint8_t>(green)) << 8 |
                       static_cast<std::uint32_t>(static_cast<std::uint8_t>(blue)) << 16);
  }

  constexpr std::uint32_t Raw() const { return raw_; }
  constexpr std::uint8_t Red() const { return static_cast<std::uint8_t>(raw_); }
  constexpr std::uint8_t Green() const { return static_cast<std::uint8_t>(raw_ >> 8); }
  constexpr std::uint8_t Blue() const { return static_cast<std::uint8_t>(raw_ >> 16); }

  constexpr bool IsSystemColour() const { return (raw_ & 0x80000000u) != 0; }
  // Meaningful only for a system colour.
  constexpr std::uint8_t SystemIndex() const { return static_cast<std::uint8_t>(raw_); }

  friend constexpr bool operator==(ColourValue, ColourValue) = default;

private:
  std::uint32_t raw_ = 0;
};

inline constexpr ColourValue clBlack{0x000000u};
inline constexpr ColourValue clWhite{0xFFFFFFu};
inline constexpr ColourValue clRed{0x0000FFu};
inline constexpr ColourValue clBlue{0xFF0000u};
// System colour 15, the face of buttons and dialogs.
inline constexpr ColourValue clBtnFace{0x8000000Fu};
// What a pixel read outside a raster returns: all 32 bits set (resolves as system colour 255).
inline constexpr ColourValue clInvalidColour{0xFFFFFFFFu};
