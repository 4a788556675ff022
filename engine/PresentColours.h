#pragma once

#include "engine/ColourValue.h"
#include "engine/RasterRows.h"

#include <cstdint>
#include <vector>

// An aligned cube of colours: each channel from its corner value up to side - 1 more, with
// side = 1 << sideBits and each corner value a multiple of side.
struct ColourBlock {
  int red = 0;
  int green = 0;
  int blue = 0;
  int sideBits = 8;
};

// The colours a raster holds, kept as one bit per colour in Morton order (the bits of red,
// green and blue interleaved), so that the colours of a block are consecutive bits and every
// block can tell at once whether it holds any.
class PresentColours {
public:
  // The smallest block that lists its colours: 4 x 4 x 4, one 64-bit word of the set.
  static constexpr int kSmallestSideBits = 2;

  // Reads every pixel of raster, on several threads for a large one.
  explicit PresentColours(RasterRows& raster);

  // Whether the raster holds any colour of the block; block.sideBits >= kSmallestSideBits.
  bool AnyIn(const ColourBlock& block) const;

  // The colours of a block of the smallest side that the raster holds.
  std::vector<ColourValue> In(const ColourBlock& smallest) const;

private:
  // Bit i of word w: the colour of Morton index 64 w + i.
  std::vector<std::uint64_t> words_;
  // anyIn_[k - kSmallestSideBits][c]: whether block c of side 2^k, in Morton order, holds any.
  std::vector<std::vector<std::uint8_t>> anyIn_;
};
