#include "packaging/icon/IconRaster.h"

#include "packaging/icon/IconGeometry.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr int kSamplesPerSide = 16;
constexpr int kSamples = kSamplesPerSide * kSamplesPerSide;

std::uint8_t Mean(int sum, int count) {
  return static_cast<std::uint8_t>(std::lround(static_cast<double>(sum) / count));
}

}  // namespace

IconRaster DrawIcon(const IconFaces& faces, int side) {
  const IconGeometry geometry = GeometryForSide(side);
  IconRaster icon{side, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(side * side))};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      int hits = 0;
      int red = 0;
      int green = 0;
      int blue = 0;
      for (int i = 0; i < kSamplesPerSide; ++i) {
        for (int j = 0; j < kSamplesPerSide; ++j) {
          const IconPoint sample{x + (j + 0.5) / kSamplesPerSide, y + (i + 0.5) / kSamplesPerSide};
          if (const auto hit = CellAt(geometry, sample)) {
            const ColourValue colour = faces.Of(
                hit->face)[static_cast<std::size_t>(hit->s)][static_cast<std::size_t>(hit->t)];
            ++hits;
            red += colour.Red();
            green += colour.Green();
            blue += colour.Blue();
          }
        }
      }
      std::uint8_t* pixel = icon.rgba.data() + 4 * static_cast<std::size_t>(y * side + x);
      if (hits > 0) {
        pixel[0] = Mean(red, hits);
        pixel[1] = Mean(green, hits);
        pixel[2] = Mean(blue, hits);
        pixel[3] = Mean(255 * hits, kSamples);
      }
    }
  }
  return icon;
}
