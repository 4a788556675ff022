#pragma once

#include "engine/CubeGenerator.h"
#include "packaging/icon/IconFaces.h"
#include "tests/support/BufferRaster.h"

#include <cstddef>
#include <cstdint>

// The icon's faces read from a freshly generated cube, made once for all tests.
inline const IconFaces& CubeFaces() {
  static const IconFaces faces = [] {
    BufferRaster cube(kCubeSide, kCubeSide);
    GenerateCube(cube, [](std::int32_t) {});
    return ReadIconFaces(cube);
  }();
  return faces;
}

inline ColourValue CellColour(IconFace face, int s, int t) {
  return CubeFaces().Of(face)[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)];
}
