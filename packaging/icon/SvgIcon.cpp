#include "packaging/icon/SvgIcon.h"

#include "packaging/icon/IconGeometry.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

namespace {

std::string Number(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.4f", value);
  return text.data();
}

std::string HexColour(ColourValue colour) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%02x%02x%02x", colour.Red(), colour.Green(),
                colour.Blue());
  return text.data();
}

// The face's cells in its own (s, t) space of kIconCells x kIconCells units. A cell reaches
// half a cell into its neighbours to the right and below, which are drawn after it and cover
// that part again, so no background shows through the joins when edges are smoothed.
std::string FaceGroup(const FaceCells& cells, const FacePlacement& place) {
  const double unit = 1.0 / kIconCells;
  std::string group = "  <g transform=\"matrix(" + Number(place.sAxis.x * unit) + " " +
                      Number(place.sAxis.y * unit) + " " + Number(place.tAxis.x * unit) + " " +
                      Number(place.tAxis.y * unit) + " " + Number(place.origin.x) + " " +
                      Number(place.origin.y) + ")\">\n";
  for (int s = 0; s < kIconCells; ++s) {
    for (int t = 0; t < kIconCells; ++t) {
      const char* width = s + 1 < kIconCells ? "1.5" : "1";
      const char* height = t + 1 < kIconCells ? "1.5" : "1";
      group += "    <rect x=\"" + std::to_string(s) + "\" y=\"" + std::to_string(t) +
               "\" width=\"" + width + "\" height=\"" + height + "\" fill=\"" +
               HexColour(cells[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)]) +
               "\"/>\n";
    }
  }
  return group + "  </g>\n";
}

}  // namespace

std::string IconSvg(const IconFaces& faces, int side) {
  const IconGeometry geometry = GeometryForSide(side);
  const std::string extent = std::to_string(side);
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      extent + "\" height=\"" + extent + "\" viewBox=\"0 0 " + extent + " " + extent +
      "\">\n  <title>ShadeCube</title>\n";
  for (const IconFace face : kIconFaces) {
    svg += FaceGroup(faces.Of(face), PlaceFace(geometry, face));
  }
  return svg + "</svg>\n";
}
