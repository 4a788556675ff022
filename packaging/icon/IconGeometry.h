#pragma once

#include "packaging/icon/IconFaces.h"

#include <optional>

// A point or a vector in icon pixels: x to the right, y downwards, (0, 0) the icon's top-left.
struct IconPoint {
  double x = 0;
  double y = 0;
};

// Where the cube sits in a square icon of `side` pixels: the white corner at the centre, and
// the vectors from it to the red, green and blue corners, one cube edge long: red straight up,
// green down to the left, blue down to the right. The hexagon is 2 * floor(0.4 * side) pixels
// wide, so at every size its two upright sides fall on pixel boundaries and stay sharp.
struct IconGeometry {
  IconPoint centre;
  IconPoint toRed;
  IconPoint toGreen;
  IconPoint toBlue;
};

IconGeometry GeometryForSide(int side);

// A face is the parallelogram origin + s * sAxis + t * tAxis for s and t in 0..1, its free
// channels from 0 to 255 (see IconFaces.h); (1, 1) is the white corner.
struct FacePlacement {
  IconPoint origin;
  IconPoint sAxis;
  IconPoint tAxis;
};

FacePlacement PlaceFace(const IconGeometry& geometry, IconFace face);

struct CellHit {
  IconFace face;
  int s;
  int t;
};

// The face and cell under a point, or nothing outside the hexagon.
std::optional<CellHit> CellAt(const IconGeometry& geometry, IconPoint point);
