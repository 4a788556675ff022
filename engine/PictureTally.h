#pragma once

#include "engine/PackedPixels.h"
#include "engine/RasterRows.h"
#include "engine/RowChunks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The rows a thread of a tally takes at a time.
inline constexpr int kTallyChunkRows = 16;

// A tally of a picture's pixels gathered on all the processors the process may use: the rows
// are handed out a few at a time, and each thread that takes part counts into a tally of its
// own (no two threads write the same memory, and a thread the system holds up leaves its rows
// to the others). Returns the tallies, in no particular order, for the caller to unite; none
// for an empty picture. makeTally() makes a thread's tally on that thread; the tally offers
// AddPixel(key), key being ColourSet's key of a pixel.
template <typename Tally, typename MakeTally>
std::vector<std::unique_ptr<Tally>> TallyPicture(RasterRows& picture, const MakeTally& makeTally) {
  const int width = picture.Width();
  const int height = picture.Height();
  if (width <= 0 || height <= 0) {
    return {};
  }
  const std::vector<std::uint8_t*> rows = RowPointers(picture, height);
  std::mutex mutex;
  std::map<std::thread::id, Tally*> threadTallies;
  std::vector<std::unique_ptr<Tally>> tallies;
  const auto tallyOfThisThread = [&]() -> Tally& {
    const std::thread::id thread = std::this_thread::get_id();
    {
      const std::lock_guard<std::mutex> lock(mutex);
      if (const auto known = threadTallies.find(thread); known != threadTallies.end()) {
        return *known->second;
      }
    }
    std::unique_ptr<Tally> tally = makeTally();
    const std::lock_guard<std::mutex> lock(mutex);
    threadTallies[thread] = tally.get();
    tallies.push_back(std::move(tally));
    return *tallies.back();
  };
  ForEachRowChunk(
      height, kTallyChunkRows, ThreadsForPixels(static_cast<long long>(width) * height),
      [&](int firstRow, int endRow) {
        Tally& tally = tallyOfThisThread();
        for (int y = firstRow; y < endRow; ++y) {
          ForEachPackedPixel(rows[static_cast<std::size_t>(y)], width,
                             [&tally](std::uint8_t*, std::uint32_t packed) {
                               tally.AddPixel(packed & 0xFFFFFFu);
                             });
        }
      },
      [](int, int) {});
  return tallies;
}

// Runs unite(first, end) over 0..size-1 in blocks of `block`, on all the processors the process
// may use: for uniting tallies part by part.
inline void ForEachBlock(std::size_t size, std::size_t block,
                         const std::function<void(std::size_t first, std::size_t end)>& unite) {
  ForEachRowChunk(
      static_cast<int>((size + block - 1) / block), 1, UsableThreads(),
      [&](int index, int /*end*/) {
        const std::size_t first = static_cast<std::size_t>(index) * block;
        unite(first, std::min(size, first + block));
      },
      [](int, int) {});
}
