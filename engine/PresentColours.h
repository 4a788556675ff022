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

// The colours a raster holds, one bit per colour, and for every block whether it holds any.
class PresentColours {
public:
  // The smallest block that lists its colours: 4 x 4 x 4.
  static constexpr int kSmallestSideBits = 2;

  // Reads every pixel of raster, on several threads for a large one.
  explicit PresentColours(RasterRows& raster);

  // Whether the raster holds any colour of the block; block.sideBits >= kSmallestSideBits.
  bool AnyIn(const ColourBlock& block) const;

  // The colours of a block of the smallest side that the raster holds.
  std::vector<ColourValue> In(const ColourBlock& smallest) const;

private:
  // Bit i of word w: the colour red << 16 | green << 8 | blue = 64 w + i, as the three bytes of
  // a pixel read as a little-endian number give it.
  std::vector<std::uint64_t> words_;
  // anyIn_[k - kSmallestSideBits][c]: whether the block of side 2^k at red, green, blue holds
  // any, c = (red >> k) << 2 (8 - k) | (green >> k) << (8 - k) | blue >> k.
  std::vector<std::vector<std::uint8_t>> anyIn_;
};
