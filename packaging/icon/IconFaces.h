#pragma once

#include "engine/ColourValue.h"
#include "engine/RasterRows.h"

#include <array>
#include <cstddef>

// The icon shows the three faces of the RGB cube that meet at white, seen from that corner:
// red = 255 on top, green = 255 on the left, blue = 255 on the right. Each face is a grid of
// kIconCells x kIconCells flat cells, indexed by the face's two free channels (s, t): green and
// blue on top, red and blue on the left, red and green on the right.
inline constexpr int kIconCells = 16;

enum class IconFace { Top, Left, Right };
inline constexpr std::array<IconFace, 3> kIconFaces{IconFace::Top, IconFace::Left, IconFace::Right};

// Cells[s][t].
using FaceCells = std::array<std::array<ColourValue, kIconCells>, kIconCells>;

struct IconFaces {
  std::array<FaceCells, kIconFaces.size()> faces;

  const FaceCells& Of(IconFace face) const { return faces[static_cast<std::size_t>(face)]; }
};

// The light falls from above: the left face is darkened by this many percent, the right by
// twice as much, so the three faces read as a solid.
inline constexpr int kSideShadePercent = 15;

// Reads every cell's colour from the colour cube picture, as GenerateCube writes it: cell (s, t)
// shows the cube's pixel with the face's channel at 255 and its free channels at 17 s and 17 t,
// so the corner cells hold the cube's corner colours exactly; the side faces are then shaded
// with DarkenColor. Throws std::invalid_argument if the raster is smaller than the cube.
IconFaces ReadIconFaces(RasterRows& cube);
