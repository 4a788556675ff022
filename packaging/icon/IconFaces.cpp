#include "packaging/icon/IconFaces.h"

#include "engine/CubeGenerator.h"
#include "engine/ShadeArithmetic.h"

#include <cstdint>
#include <stdexcept>

namespace {

constexpr int kCubeTileSide = 256;
constexpr int kCubeTilesPerRow = kCubeSide / kCubeTileSide;
constexpr int kChannelStep = 255 / (kIconCells - 1);

// The cube picture's pixel of (red, green, blue): red picks the tile, blue runs to the right and
// green downwards inside it.
ColourValue CubePixel(RasterRows& cube, int red, int green, int blue) {
  const int x = kCubeTileSide * (red % kCubeTilesPerRow) + blue;
  const int y = kCubeTileSide * (red / kCubeTilesPerRow) + green;
  const std::uint8_t* pixel = cube.ScanLine(y) + 3 * static_cast<std::ptrdiff_t>(x);
  return ColourValue::FromChannels(pixel[2], pixel[1], pixel[0]);
}

ColourValue FaceCell(RasterRows& cube, IconFace face, int s, int t) {
  const int first = kChannelStep * s;
  const int second = kChannelStep * t;
  switch (face) {
    case IconFace::Top:
      return CubePixel(cube, 255, first, second);
    case IconFace::Left:
      return DarkenColor(CubePixel(cube, first, 255, second), kSideShadePercent);
    case IconFace::Right:
      return DarkenColor(CubePixel(cube, first, second, 255), 2 * kSideShadePercent);
  }
  throw std::logic_error("unknown icon face");
}

}  // namespace

IconFaces ReadIconFaces(RasterRows& cube) {
  if (cube.Width() < kCubeSide || cube.Height() < kCubeSide) {
    throw std::invalid_argument("The icon is read from the 4096 x 4096 colour cube");
  }
  IconFaces faces{};
  for (const IconFace face : kIconFaces) {
    auto& cells = faces.faces[static_cast<std::size_t>(face)];
    for (int s = 0; s < kIconCells; ++s) {
      for (int t = 0; t < kIconCells; ++t) {
        cells[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)] =
            FaceCell(cube, face, s, t);
      }
    }
  }
  return faces;
}
