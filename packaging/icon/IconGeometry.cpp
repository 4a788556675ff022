#include "packaging/icon/IconGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

IconPoint Plus(IconPoint a, IconPoint b) {
  return {a.x + b.x, a.y + b.y};
}

int CellIndex(double position) {
  return std::clamp(static_cast<int>(std::floor(position * kIconCells)), 0, kIconCells - 1);
}

}  // namespace

IconGeometry GeometryForSide(int side) {
  const double width = 2 * std::floor(0.4 * side);
  const double edge = width / std::sqrt(3.0);
  const double half = side / 2.0;
  return IconGeometry{.centre = {half, half},
                      .toRed = {0, -edge},
                      .toGreen = {-width / 2, edge / 2},
                      .toBlue = {width / 2, edge / 2}};
}

FacePlacement PlaceFace(const IconGeometry& g, IconFace face) {
  switch (face) {
    case IconFace::Top:
      return {Plus(g.centre, g.toRed), g.toGreen, g.toBlue};
    case IconFace::Left:
      return {Plus(g.centre, g.toGreen), g.toRed, g.toBlue};
    case IconFace::Right:
      return {Plus(g.centre, g.toBlue), g.toRed, g.toGreen};
  }
  return {};
}

std::optional<CellHit> CellAt(const IconGeometry& geometry, IconPoint point) {
  for (const IconFace face : kIconFaces) {
    const FacePlacement place = PlaceFace(geometry, face);
    // Solve origin + s * sAxis + t * tAxis = point.
    const double dx = point.x - place.origin.x;
    const double dy = point.y - place.origin.y;
    const double determinant = place.sAxis.x * place.tAxis.y - place.sAxis.y * place.tAxis.x;
    const double s = (dx * place.tAxis.y - dy * place.tAxis.x) / determinant;
    const double t = (place.sAxis.x * dy - place.sAxis.y * dx) / determinant;
    if (s >= 0 && s <= 1 && t >= 0 && t <= 1) {
      return CellHit{face, CellIndex(s), CellIndex(t)};
    }
  }
  return std::nullopt;
}
