#pragma once

#include <QImage>

#include <cstdint>
#include <span>

// Makes every pixel of a 16-bit RGB picture whose colour is `colour` (a PNG transparency chunk's
// data: red, green, blue, each 16-bit big-endian) transparent, and every other pixel opaque; the
// picture becomes 16-bit RGBA. It may become null for want of memory.
void MakeColourTransparent(QImage& image, std::span<const std::uint8_t, 6> colour);
