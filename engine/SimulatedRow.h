#pragma once

#include "engine/VisionDeficiency.h"

#include <array>
#include <cstddef>
#include <cstdint>

// SimulatedColour over rows of pixels, giving the same bytes. Each input channel value has
// its weighted linear light for the three outputs in one table entry, as three fixed-point
// fields of one 64-bit word, so that a pixel's three sums take two additions; a table on the
// fixed-point sum then gives each output channel, except near an encoding step, where the sum
// is worked out again in double precision, in the reference's order, and ChannelEncoder
// settles it.
class RowSimulator {
public:
  // Throws as ViewMatrix does.
  explicit RowSimulator(const VisionView& view);

  // Writes the `width` pixels of `source` (blue, green, red bytes each) as the view shows them
  // into `destination`, which may be `source` itself.
  void SimulateRow(const std::uint8_t* source, std::uint8_t* destination, int width) const;

private:
  // For one input channel and each of its values: the weighted linear light for the red,
  // green and blue out, and those three packed as fixed-point fields.
  struct ChannelTables {
    std::array<std::array<double, 3>, 256> weights{};
    std::array<std::uint64_t, 256> packed{};
  };

  // The output channel `out` (0 red, 1 green, 2 blue) of a pixel from its bucket's entry.
  std::uint8_t Settled(const std::uint8_t* source, std::size_t out, std::uint16_t entry) const;
  // Writes the pixel at `source` into `destination` from its three entries, one or more of
  // them near a step.
  void SettlePixel(const std::uint8_t* source, std::uint8_t* destination,
                   const std::array<std::uint16_t, 3>& entries) const;

  bool copies_ = false;
  ChannelTables red_;
  ChannelTables green_;
  ChannelTables blue_;
};
