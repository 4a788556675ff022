#include "engine/PresentColours.h"

#include "engine/PackedPixels.h"
#include "engine/RowChunks.h"

#include <algorithm>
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

// Adds the colours of a row of width pixels to the set. Runs of colours in one word (as along
// a gradient) are gathered in a register: setting them one by one in memory would wait on
// each store in turn.
void AddRow(std::uint64_t* words, std::uint8_t* row, int width) {
  std::uint32_t held = 0;
  std::uint64_t bits = 0;
  ForEachPackedPixel(row, width, [&](std::uint8_t*, std::uint32_t packed) {
    const std::uint32_t colour = packed & 0xFFFFFFu;
    if (colour >> 6 != held) {
      words[held] |= bits;
      held = colour >> 6;
      bits = 0;
    }
    bits |= std::uint64_t{1} << (colour & 63);
  });
  words[held] |= bits;
}

std::size_t BlockIndex(int red, int green, int blue, int sideBits) {
  const int perChannel = 8 - sideBits;
  return static_cast<std::size_t>((red >> sideBits) << (2 * perChannel) |
                                  (green >> sideBits) << perChannel | blue >> sideBits);
}

// Bit n of the result: whether bits 4n..4n+3 hold any.
std::uint64_t QuartetsHolding(std::uint64_t bits) {
  bits |= bits >> 1;
  bits |= bits >> 2;
  bits &= 0x1111111111111111u;
  bits = (bits | bits >> 3) & 0x0303030303030303u;
  bits = (bits | bits >> 6) & 0x000F000F000F000Fu;
  bits = (bits | bits >> 12) & 0x000000FF000000FFu;
  return (bits | bits >> 24) & 0xFFFFu;
}

// The blocks of side 4 holding any colour of the set. A word holds 64 blues of one red and
// green, a quartet of them in each of 16 blocks; the blocks of four reds and four greens that
// share those blues are consecutive, so their flags are gathered in 16 bits first.
std::vector<std::uint8_t> SmallestBlocks(const std::vector<std::uint64_t>& words) {
  std::vector<std::uint16_t> quartets(words.size() / 16);
  for (std::size_t word = 0; word < words.size(); ++word) {
    // Word red << 10 | green << 2 | quarter: its blocks' flags go to
    // (red >> 2) << 8 | (green >> 2) << 2 | quarter.
    const std::size_t gathered = (word >> 12) << 8 | ((word >> 4) & 0x3F) << 2 | (word & 3);
    quartets[gathered] |= static_cast<std::uint16_t>(QuartetsHolding(words[word]));
  }
  std::vector<std::uint8_t> blocks(16 * quartets.size());
  for (std::size_t gathered = 0; gathered < quartets.size(); ++gathered) {
    for (std::size_t n = 0; n < 16; ++n) {
      blocks[16 * gathered + n] =
          static_cast<std::uint8_t>(std::uint32_t{quartets[gathered]} >> n & 1u);
    }
  }
  return blocks;
}

// The blocks of side 2^(sideBits + 1) that hold any of the finer blocks of side 2^sideBits.
std::vector<std::uint8_t> Coarser(const std::vector<std::uint8_t>& finer, int sideBits) {
  const int side = 1 << sideBits;
  std::vector<std::uint8_t> coarser(finer.size() / 8);
  for (int red = 0; red < 256; red += side) {
    for (int green = 0; green < 256; green += side) {
      for (int blue = 0; blue < 256; blue += side) {
        coarser[BlockIndex(red, green, blue, sideBits + 1)] |=
            finer[BlockIndex(red, green, blue, sideBits)];
      }
    }
  }
  return coarser;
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
          AddRow(words, rows[static_cast<std::size_t>(y)], width);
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
  anyIn_.push_back(SmallestBlocks(words_));
  for (int sideBits = kSmallestSideBits; sideBits < 8; ++sideBits) {
    anyIn_.push_back(Coarser(anyIn_.back(), sideBits));
  }
}

bool PresentColours::AnyIn(const ColourBlock& block) const {
  return anyIn_[static_cast<std::size_t>(block.sideBits - kSmallestSideBits)]
               [BlockIndex(block.red, block.green, block.blue, block.sideBits)] != 0;
}

std::vector<ColourValue> PresentColours::In(const ColourBlock& smallest) const {
  std::vector<ColourValue> colours;
  for (int red = smallest.red; red < smallest.red + 4; ++red) {
    for (int green = smallest.green; green < smallest.green + 4; ++green) {
      const std::uint64_t word =
          words_[static_cast<std::size_t>(red << 10 | green << 2 | smallest.blue >> 6)];
      for (std::uint64_t bits = word >> (smallest.blue & 63) & 0xFu; bits != 0; bits &= bits - 1) {
        colours.push_back(
            ColourValue::FromChannels(red, green, smallest.blue + std::countr_zero(bits)));
      }
    }
  }
  return colours;
}
