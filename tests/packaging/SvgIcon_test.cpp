#include "packaging/icon/SvgIcon.h"

#include "packaging/icon/IconGeometry.h"
#include "tests/packaging/CubeFaces.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Hex(ColourValue colour) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "%02x%02x%02x", colour.Red(), colour.Green(),
                colour.Blue());
  return text.data();
}

struct Cell {
  int s;
  int t;
  std::string fill;
};

struct Group {
  std::array<double, 6> matrix{};
  std::vector<Cell> cells;
};

// The face groups of the icon, one element a line as IconSvg writes them.
std::vector<Group> ReadGroups(const std::string& svg) {
  std::vector<Group> groups;
  std::istringstream lines(svg);
  std::string line;
  while (std::getline(lines, line)) {
    Group group;
    auto& m = group.matrix;
    if (std::sscanf(line.c_str(), " <g transform=\"matrix(%lf %lf %lf %lf %lf %lf)\">", &m[0],
                    &m[1], &m[2], &m[3], &m[4], &m[5]) == 6) {
      groups.push_back(group);
      continue;
    }
    Cell cell{};
    std::array<char, 7> fill{};
    if (std::sscanf(line.c_str(),
                    " <rect x=\"%d\" y=\"%d\" width=\"%*[0-9.]\" height=\"%*[0-9.]\" "
                    "fill=\"#%6[0-9a-f]\"/>",
                    &cell.s, &cell.t, fill.data()) == 3) {
      if (groups.empty()) {
        ADD_FAILURE() << "a cell outside a face: " << line;
        continue;
      }
      cell.fill = fill.data();
      groups.back().cells.push_back(cell);
    }
  }
  return groups;
}

TEST(SvgIcon, EachFaceIsAGroupOfItsCellsInOrderMappedOntoItsParallelogram) {
  const std::string svg = IconSvg(CubeFaces(), 256);
  EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos);
  EXPECT_EQ(svg.rfind("</svg>\n"), svg.size() - 7);

  const std::vector<Group> groups = ReadGroups(svg);
  ASSERT_EQ(groups.size(), kIconFaces.size());
  for (std::size_t face = 0; face < groups.size(); ++face) {
    const IconFace iconFace = kIconFaces[face];
    const FacePlacement place = PlaceFace(GeometryForSide(256), iconFace);
    // matrix(a b c d e f) takes cell coordinates (s, t) to (a s + c t + e, b s + d t + f).
    const auto& m = groups[face].matrix;
    EXPECT_NEAR(m[4], place.origin.x, 1e-3);
    EXPECT_NEAR(m[5], place.origin.y, 1e-3);
    EXPECT_NEAR(m[0] * kIconCells, place.sAxis.x, 1e-2);
    EXPECT_NEAR(m[1] * kIconCells, place.sAxis.y, 1e-2);
    EXPECT_NEAR(m[2] * kIconCells, place.tAxis.x, 1e-2);
    EXPECT_NEAR(m[3] * kIconCells, place.tAxis.y, 1e-2);

    const std::vector<Cell>& cells = groups[face].cells;
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(kIconCells * kIconCells));
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const Cell& cell = cells[i];
      // Row by row, so that each cell's overlap is covered by the cells drawn after it.
      ASSERT_EQ(static_cast<std::size_t>(cell.s * kIconCells + cell.t), i);
      EXPECT_EQ(cell.fill, Hex(CellColour(iconFace, cell.s, cell.t))) << cell.s << ", " << cell.t;
    }
  }
}

}  // namespace
