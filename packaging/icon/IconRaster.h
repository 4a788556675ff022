#pragma once

#include "packaging/icon/IconFaces.h"

#include <cstdint>
#include <vector>

// A square icon picture: rows from the top, 4 bytes a pixel in red, green, blue, alpha order,
// colours not multiplied by alpha.
struct IconRaster {
  int side = 0;
  std::vector<std::uint8_t> rgba;
};

// Draws the cube at `side` pixels (GeometryForSide). Each pixel averages 16 x 16 samples: its
// alpha is the share of samples on the cube, its colour the mean of the cells they hit.
IconRaster DrawIcon(const IconFaces& faces, int side);
