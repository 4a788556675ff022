#include "engine/CubeGenerator.h"

#include "engine/RowChunks.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int kTileSide = 256;
constexpr int kTilesPerSide = kCubeSide / kTileSide;
constexpr std::size_t kRowBytes = 3 * static_cast<std::size_t>(kCubeSide);
// 16 rows of 12 KiB: 256 chunks, small enough to share out evenly over many threads and
// large enough that handing them out costs nothing next to writing them.
constexpr int kChunkRows = 16;
// The progress steps: each picture row holds 16 tile rows of 256 pixels.
constexpr std::int32_t kTileRowPixels = kTileSide;
constexpr int kTileRowsPerRow = kTilesPerSide;

using BandRows = std::array<std::uint8_t*, kTileSide>;

// The row table of band (tile row) `band`: picture rows 256 * band .. 256 * band + 255.
BandRows FetchBand(RasterRows& raster, int band) {
  BandRows rows{};
  for (int green = 0; green < kTileSide; ++green) {
    rows[static_cast<std::size_t>(green)] = raster.ScanLine(kTileSide * band + green);
  }
  return rows;
}

using CubeRow = std::array<std::uint8_t, kRowBytes>;

// A cube row with every pixel's byte `channel` set to 0xFF, the others 0.
constexpr CubeRow ChannelMask(std::size_t channel) {
  CubeRow mask{};
  for (std::size_t i = channel; i < kRowBytes; i += 3) {
    mask[i] = 0xFF;
  }
  return mask;
}

constexpr CubeRow kGreenMask = ChannelMask(1);
constexpr CubeRow kRedMask = ChannelMask(2);

// The cube row of band 0 with green 0: blue runs 0..255 within each tile, red is the tile
// column. Band b adds 16 * b to red, which leaves the tile column's four bits alone.
constexpr CubeRow kFirstRow = [] {
  CubeRow bytes{};
  for (std::size_t x = 0; x < static_cast<std::size_t>(kCubeSide); ++x) {
    bytes[3 * x] = static_cast<std::uint8_t>(x % kTileSide);
    bytes[3 * x + 2] = static_cast<std::uint8_t>(x / kTileSide);
  }
  return bytes;
}();

// Picture row y of the cube: band y / 256, green y % 256.
void WriteCubeRow(std::uint8_t* row, int y) {
  const auto redHigh = static_cast<std::uint8_t>(kTilesPerSide * (y / kTileSide));
  const auto green = static_cast<std::uint8_t>(y % kTileSide);
  const auto byteAt = [&](std::size_t i) {
    return static_cast<std::uint8_t>(kFirstRow[i] | (kRedMask[i] & redHigh) |
                                     (kGreenMask[i] & green));
  };
  std::size_t i = 0;
#if defined(__SSE2__)
  // Streaming stores bypass the caches. An ordinary store first reads the line it writes,
  // which doubles the memory traffic of a raster written once and read much later; a single
  // thread then writes at a third of memset's speed. They need 16-byte aligned targets.
  for (; i < kRowBytes && reinterpret_cast<std::uintptr_t>(row + i) % 16 != 0; ++i) {
    row[i] = byteAt(i);
  }
  const __m128i red = _mm_set1_epi8(static_cast<char>(redHigh));
  const __m128i greenBytes = _mm_set1_epi8(static_cast<char>(green));
  const auto load = [](const CubeRow& bytes, std::size_t at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + at));
  };
  for (; i + 16 <= kRowBytes; i += 16) {
    const __m128i channels = _mm_or_si128(_mm_and_si128(load(kRedMask, i), red),
                                          _mm_and_si128(load(kGreenMask, i), greenBytes));
    _mm_stream_si128(reinterpret_cast<__m128i*>(row + i),
                     _mm_or_si128(load(kFirstRow, i), channels));
  }
#endif
  for (; i < kRowBytes; ++i) {
    row[i] = byteAt(i);
  }
}

// Makes the streaming stores so far visible to other threads before the rows are reported.
void FinishRows() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

}  // namespace

void RequireCubeFits(const RasterRows& raster) {
  if (raster.Width() < kCubeSide || raster.Height() < kCubeSide) {
    throw std::invalid_argument(
        "The colour cube needs a raster of at least 4096 x 4096 pixels, got " +
        std::to_string(raster.Width()) + " x " + std::to_string(raster.Height()));
  }
}

void GenerateCube(RasterRows& raster, const ProgressCallback& progress) {
  RequireCubeFits(raster);
  const std::vector<std::uint8_t*> rows = RowPointers(raster, kCubeSide);
  const auto work = [&rows](int firstRow, int endRow) {
    for (int y = firstRow; y < endRow; ++y) {
      WriteCubeRow(rows[static_cast<std::size_t>(y)], y);
    }
    FinishRows();
  };
  // Told in row order once the rows are written: count never runs ahead of the pixels done.
  std::int32_t count = 0;
  const auto chunkDone = [&](int firstRow, int endRow) {
    for (int step = 0; step < (endRow - firstRow) * kTileRowsPerRow; ++step) {
      count += kTileRowPixels;
      progress(count);
    }
  };
  ForEachRowChunk(kCubeSide, kChunkRows, UsableThreads(), work, chunkDone);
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
