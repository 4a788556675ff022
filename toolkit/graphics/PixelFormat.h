#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// pf24bit: 3 bytes a pixel, blue, green, red. pf32bit: the display's format, 4 bytes a pixel,
// blue, green, red, unused.
enum class TPixelFormat { pf24bit, pf32bit };
inline constexpr TPixelFormat pfDevice = TPixelFormat::pf32bit;

constexpr int BytesPerPixelOf(TPixelFormat format) {
  return format == TPixelFormat::pf24bit ? 3 : 4;
}

// Copies one pixel from a source of SourceBytes a pixel to a target of TargetBytes: blue,
// green and red as they are; a 32-bit target's unused byte comes from a 32-bit source, and is
// 0 from a 24-bit one.
template <int SourceBytes, int TargetBytes>
void CopyPixel(const std::uint8_t* source, std::uint8_t* target) {
  target[0] = source[0];
  target[1] = source[1];
  target[2] = source[2];
  if constexpr (TargetBytes == 4) {
    target[3] = SourceBytes == 4 ? source[3] : 0;
  }
}

// Copies count pixels from a row in one format to a row in another, each pixel as CopyPixel does.
inline void ConvertPixels(const std::uint8_t* source, TPixelFormat sourceFormat,
                          std::uint8_t* target, TPixelFormat targetFormat, int count) {
  const auto pixels = static_cast<std::size_t>(count);
  if (sourceFormat == targetFormat) {
    std::memcpy(target, source, pixels * static_cast<std::size_t>(BytesPerPixelOf(sourceFormat)));
    return;
  }
  for (std::size_t i = 0; i < pixels; ++i) {
    if (sourceFormat == TPixelFormat::pf24bit) {
      CopyPixel<3, 4>(source + 3 * i, target + 4 * i);
    } else {
      CopyPixel<4, 3>(source + 4 * i, target + 3 * i);
    }
  }
}
