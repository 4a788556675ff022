#include "CubeGenerator.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace {

constexpr int kTileSide = 256;
constexpr int kTilesPerSide = kCubeSide / kTileSide;
constexpr std::size_t kRowBytes = 3 * static_cast<std::size_t>(kCubeSide);

using BandRows = std::array<std::uint8_t*, kTileSide>;

void RequireCubeFits(const RasterRows& raster) {
  if (raster.Width() < kCubeSide || raster.Height() < kCubeSide) {
    throw std::invalid_argument(
        "The colour cube needs a raster of at least 4096 x 4096 pixels, got " +
        std::to_string(raster.Width()) + " x " + std::to_string(raster.Height()));
  }
}

// The row table of band (tile row) `band`: picture rows 256 * band .. 256 * band + 255.
BandRows FetchBand(RasterRows& raster, int band) {
  BandRows rows{};
  for (int green = 0; green < kTileSide; ++green) {
    rows[static_cast<std::size_t>(green)] = raster.ScanLine(kTileSide * band + green);
  }
  return rows;
}

// 0xFF at the green byte of every pixel of a cube row, 0 elsewhere.
constexpr std::array<std::uint8_t, kRowBytes> kGreenMask = [] {
  std::array<std::uint8_t, kRowBytes> mask{};
  for (std::size_t i = 1; i < kRowBytes; i += 3) {
    mask[i] = 0xFF;
  }
  return mask;
}();

// One cube row of band `band` with green 0: blue runs 0..255 within each tile, red is
// 16 * band + tile column.
std::array<std::uint8_t, kRowBytes> BandTemplate(int band) {
  std::array<std::uint8_t, kRowBytes> bytes{};
  for (int x = 0; x < kCubeSide; ++x) {
    const std::size_t offset = 3 * static_cast<std::size_t>(x);
    bytes[offset] = static_cast<std::uint8_t>(x % kTileSide);
    bytes[offset + 2] = static_cast<std::uint8_t>(kTilesPerSide * band + x / kTileSide);
  }
  return bytes;
}

}  // namespace

void GenerateCube(RasterRows& raster, const ProgressCallback& progress) {
  RequireCubeFits(raster);
  std::int32_t count = 0;
  for (int band = 0; band < kTilesPerSide; ++band) {
    const BandRows rows = FetchBand(raster, band);
    const std::array<std::uint8_t, kRowBytes> bandTemplate = BandTemplate(band);
    for (int green = 0; green < kTileSide; ++green) {
      std::uint8_t* row = rows[static_cast<std::size_t>(green)];
      const auto greenByte = static_cast<std::uint8_t>(green);
      for (std::size_t i = 0; i < kRowBytes; ++i) {
        row[i] = static_cast<std::uint8_t>(bandTemplate[i] | (kGreenMask[i] & greenByte));
      }
    }
    // Progress counts the band's 4096 tile rows of 256 pixels, told once the band is written.
    for (int segment = 0; segment < kTilesPerSide * kTileSide; ++segment) {
      count += kTileSide;
      progress(count);
    }
  }
}

void GenerateCubeReference(RasterRows& raster, const ProgressCallback& progress) {
  RequireCubeFits(raster);
  std::int32_t count = 0;
  int band = 0;
  int column = 0;
  BandRows rows = FetchBand(raster, band);
  for (int red = 0; red < 256; ++red) {
    for (int green = 0; green < 256; ++green) {
      std::uint8_t* row = rows[static_cast<std::size_t>(green)];
      for (int blue = 0; blue < 256; ++blue) {
        std::uint8_t* pixel = row + 3 * static_cast<std::ptrdiff_t>(kTileSide * column + blue);
        pixel[0] = static_cast<std::uint8_t>(blue);
        pixel[1] = static_cast<std::uint8_t>(green);
        pixel[2] = static_cast<std::uint8_t>(red);
        ++count;
      }
      progress(count);
    }
    ++column;
    if (column > kTilesPerSide - 1) {
      column = 0;
      ++band;
      if (band < kTilesPerSide) {
        rows = FetchBand(raster, band);
      }
    }
  }
}
