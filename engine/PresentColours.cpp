#include "engine/PresentColours.h"

#include "engine/RowChunks.h"
#include "engine/ShadeRowScan.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <memory>
#include <thread>
#include <utility>

namespace {

constexpr int kChunkRows = 16;
constexpr std::size_t kWords = std::size_t{1} << (24 - 6);
// Each thread's set takes 2 MiB.
constexpr unsigned kMostThreads = 16;

// The bits of a channel spread three apart: bit i moves to bit 3 i.
using SpreadTable = std::array<std::uint32_t, 256>;

const SpreadTable& Spread() {
  static const SpreadTable table = [] {
    SpreadTable made{};
    for (std::uint32_t value = 0; value < 256; ++value) {
      for (int bit = 0; bit < 8; ++bit) {
        made[value] |= (value >> bit & 1u) << (3 * bit);
      }
    }
    return made;
  }();
  return table;
}

// Red takes the top bit of each three, blue the bottom one.
std::uint32_t MortonIndex(int red, int green, int blue) {
  const SpreadTable& spread = Spread();
  return spread[static_cast<std::size_t>(red)] << 2 | spread[static_cast<std::size_t>(green)] << 1 |
         spread[static_cast<std::size_t>(blue)];
}

// Every third bit of index from bit 0 gathered into one byte.
int Gathered(std::uint32_t index) {
  int value = 0;
  for (int bit = 0; bit < 8; ++bit) {
    value |= static_cast<int>(index >> (3 * bit) & 1u) << bit;
  }
  return value;
}

// The blocks of side 2^sideBits, in Morton order, that hold any colour of the finer level.
std::vector<std::uint8_t> Coarser(const std::vector<std::uint8_t>& finer) {
  std::vector<std::uint8_t> coarser(finer.size() / 8);
  for (std::size_t block = 0; block < coarser.size(); ++block) {
    for (std::size_t child = 0; child < 8; ++child) {
      coarser[block] |= finer[8 * block + child];
    }
  }
  return coarser;
}

// A set of colours for each thread of a pass: threads that set bits in one shared set would
// fight over its cache lines, as neighbouring rows hold much the same colours. A thread takes
// the first free set the first time it asks and keeps it; it runs one chunk at a time, so no
// set is written by two threads.
class SetPerThread {
public:
  // At most `threads` threads ask.
  explicit SetPerThread(unsigned threads) : owners_(threads), words_(threads) {}

  std::uint64_t* Mine() {
    const std::thread::id me = std::this_thread::get_id();
    for (std::size_t slot = 0;; ++slot) {
      std::thread::id owner = owners_[slot].load(std::memory_order_relaxed);
      if (owner == me) {
        return words_[slot].get();
      }
      if (owner == std::thread::id() && owners_[slot].compare_exchange_strong(owner, me)) {
        words_[slot] = std::make_unique<std::uint64_t[]>(kWords);
        return words_[slot].get();
      }
    }
  }

  // ORs words first..end-1 of every set into `into`; once the threads are done.
  void AddTo(std::vector<std::uint64_t>& into, std::size_t first, std::size_t end) const {
    for (const std::unique_ptr<std::uint64_t[]>& words : words_) {
      // A small raster leaves some sets untaken.
      if (words) {
        for (std::size_t w = first; w < end; ++w) {
          into[w] |= words[w];
        }
      }
    }
  }

private:
  std::vector<std::atomic<std::thread::id>> owners_;
  std::vector<std::unique_ptr<std::uint64_t[]>> words_;
};

std::size_t BlockIndex(const ColourBlock& block) {
  return MortonIndex(block.red, block.green, block.blue) >> (3 * block.sideBits);
}

}  // namespace

PresentColours::PresentColours(RasterRows& raster) : words_(kWords) {
  const int width = raster.Width();
  const int height = raster.Height();
  const std::vector<std::uint8_t*> rows = RowPointers(raster, height);
  const unsigned threads =
      std::min(ThreadsForPixels(static_cast<long long>(width) * height), kMostThreads);
  SetPerThread sets(threads);
  ForEachRowChunk(
      height, kChunkRows, threads,
      [&](int firstRow, int endRow) {
        std::uint64_t* words = sets.Mine();
        for (int y = firstRow; y < endRow; ++y) {
          std::uint8_t* row = rows[static_cast<std::size_t>(y)];
          for (int x = 0; x < width; ++x) {
            const std::uint8_t* pixel = PixelOfRow(row, x);
            const std::uint32_t index = MortonIndex(pixel[2], pixel[1], pixel[0]);
            words[index >> 6] |= std::uint64_t{1} << (index & 63);
          }
        }
      },
      [](int, int) {});
  // Each thread ORs a stretch of the sets together.
  constexpr int kStretchWords = 1024;
  ForEachRowChunk(
      static_cast<int>(kWords / kStretchWords), kChunkRows, threads,
      [&](int firstStretch, int endStretch) {
        sets.AddTo(words_, static_cast<std::size_t>(firstStretch) * kStretchWords,
                   static_cast<std::size_t>(endStretch) * kStretchWords);
      },
      [](int, int) {});
  std::vector<std::uint8_t> level(words_.size());
  for (std::size_t block = 0; block < level.size(); ++block) {
    level[block] = words_[block] != 0 ? 1 : 0;
  }
  while (level.size() > 1) {
    std::vector<std::uint8_t> coarser = Coarser(level);
    anyIn_.push_back(std::move(level));
    level = std::move(coarser);
  }
  anyIn_.push_back(std::move(level));
}

bool PresentColours::AnyIn(const ColourBlock& block) const {
  return anyIn_[static_cast<std::size_t>(block.sideBits - kSmallestSideBits)][BlockIndex(block)] !=
         0;
}

std::vector<ColourValue> PresentColours::In(const ColourBlock& smallest) const {
  const std::size_t index = BlockIndex(smallest);
  std::vector<ColourValue> colours;
  for (std::uint64_t bits = words_[index]; bits != 0; bits &= bits - 1) {
    const auto morton =
        static_cast<std::uint32_t>(index << 6) | static_cast<std::uint32_t>(std::countr_zero(bits));
    colours.push_back(
        ColourValue::FromChannels(Gathered(morton >> 2), Gathered(morton >> 1), Gathered(morton)));
  }
  return colours;
}
