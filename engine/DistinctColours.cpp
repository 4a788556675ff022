#include "engine/DistinctColours.h"

#include "engine/RowChunks.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The key of the pixel at `pixel` from four bytes, the next pixel's blue byte masked off; never
// for a row's last pixel, whose fourth byte may lie past the raster.
std::uint32_t KeyOfPixelAndNext(const std::uint8_t* pixel) {
  std::uint32_t packed = 0;
  std::memcpy(&packed, pixel, sizeof packed);
  return packed & 0xFFFFFFu;
}

void InsertRow(ColourSet& set, const std::uint8_t* row, int width) {
  if (width == 0) {
    return;
  }
  for (int x = 0; x < width - 1; ++x) {
    set.Insert(KeyOfPixelAndNext(row + 3 * static_cast<std::ptrdiff_t>(x)));
  }
  const std::uint8_t* last = row + 3 * static_cast<std::ptrdiff_t>(width - 1);
  set.Insert(ColourSet::KeyOf(last[2], last[1], last[0]));
}

// The words one thread merges at a time.
constexpr int kMergeWords = 4096;

}  // namespace

ColourSet DistinctColours(RasterRows& picture) {
  const int width = picture.Width();
  const int height = picture.Height();
  const std::vector<std::uint8_t*> rows = RowPointers(picture, height);
  const unsigned threads = ThreadsForPixels(static_cast<long long>(width) * height);
  // A band of rows and a set of its own for each thread, united at the end: no two threads
  // write the same set.
  const int bandRows =
      std::max(1, (height + static_cast<int>(threads) - 1) / static_cast<int>(threads));
  const int bands = height == 0 ? 0 : (height + bandRows - 1) / bandRows;
  std::vector<std::unique_ptr<ColourSet>> sets(static_cast<std::size_t>(std::max(bands, 1)));
  ForEachRowChunk(
      height, bandRows, threads,
      [&](int firstRow, int endRow) {
        auto set = std::make_unique<ColourSet>();
        for (int y = firstRow; y < endRow; ++y) {
          InsertRow(*set, rows[static_cast<std::size_t>(y)], width);
        }
        sets[static_cast<std::size_t>(firstRow / bandRows)] = std::move(set);
      },
      [](int, int) {});
  if (!sets[0]) {
    return ColourSet();
  }
  ColourSet& united = *sets[0];
  ForEachRowChunk(
      static_cast<int>(ColourSet::kWords / kMergeWords), 1, threads,
      [&](int first, int /*end*/) {
        std::uint64_t* target = united.Words() + static_cast<std::size_t>(first) * kMergeWords;
        for (std::size_t band = 1; band < sets.size(); ++band) {
          const std::uint64_t* source =
              sets[band]->Words() + static_cast<std::size_t>(first) * kMergeWords;
          for (int i = 0; i < kMergeWords; ++i) {
            target[i] |= source[i];
          }
        }
      },
      [](int, int) {});
  return std::move(united);
}

ColourSet DistinctColoursReference(RasterRows& picture) {
  ColourSet set;
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* row = picture.ScanLine(y);
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint8_t* pixel = row + 3 * static_cast<std::ptrdiff_t>(x);
      set.Insert(ColourSet::KeyOf(pixel[2], pixel[1], pixel[0]));
    }
  }
  return set;
}
