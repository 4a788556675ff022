#include "engine/ColourFootprint.h"

#include "engine/CubeGenerator.h"
#include "engine/EachPixel.h"
#include "engine/RowChunks.h"

#include <cstddef>
#include <vector>

namespace {

constexpr int kTileSide = 256;
constexpr int kTilesPerSide = kCubeSide / kTileSide;
constexpr int kChunkRows = 16;

// Cube row y: green y mod 256, and in tile column t the red 16 (y / 256) + t with every blue.
void PaintRow(const ColourSet& colours, std::uint8_t* row, int y) {
  const auto green = static_cast<std::uint32_t>(y % kTileSide);
  for (int tile = 0; tile < kTilesPerSide; ++tile) {
    const auto red = static_cast<std::uint32_t>(kTilesPerSide * (y / kTileSide) + tile);
    const std::uint32_t first =
        ColourSet::KeyOf(static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), 0);
    const std::uint64_t* words = colours.Words() + first / 64;
    std::uint8_t* pixel = row + 3 * static_cast<std::ptrdiff_t>(kTileSide) * tile;
    for (std::uint32_t blue = 0; blue < kTileSide; ++blue, pixel += 3) {
      const bool present = (words[blue / 64] >> (blue % 64) & 1) != 0;
      pixel[0] = present ? static_cast<std::uint8_t>(blue) : 0xFF;
      pixel[1] = present ? static_cast<std::uint8_t>(green) : 0xFF;
      pixel[2] = present ? static_cast<std::uint8_t>(red) : 0xFF;
    }
  }
}

}  // namespace

void PaintColourFootprint(const ColourSet& colours, RasterRows& cube,
                          const ProgressCallback& progress) {
  RequireCubeFits(cube);
  const std::vector<std::uint8_t*> rows = RowPointers(cube, kCubeSide);
  ForEachRowChunk(
      kCubeSide, kChunkRows, ThreadsForPixels(static_cast<long long>(kCubeSide) * kCubeSide),
      [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
          PaintRow(colours, rows[static_cast<std::size_t>(y)], y);
        }
      },
      [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
          progress(kCubeSide * (y + 1));
        }
      });
}

void PaintColourFootprintReference(RasterRows& picture, RasterRows& cube,
                                   const ProgressCallback& progress) {
  RequireCubeFits(cube);
  std::vector<bool> present(std::size_t{1} << 24);
  ForEachPixel(
      picture, [](std::int32_t) {},
      [&present](std::uint8_t*, ColourValue colour, int, int) { present[colour.Raw()] = true; });
  GenerateCubeReference(cube, [](std::int32_t) {});
  for (int y = 0; y < kCubeSide; ++y) {
    std::uint8_t* row = cube.ScanLine(y);
    for (int x = 0; x < kCubeSide; ++x) {
      std::uint8_t* pixel = row + 3 * static_cast<std::ptrdiff_t>(x);
      if (!present[ColourValue::FromChannels(pixel[2], pixel[1], pixel[0]).Raw()]) {
        pixel[0] = pixel[1] = pixel[2] = 0xFF;
      }
    }
    progress(kCubeSide * (y + 1));
  }
}
