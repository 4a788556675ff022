#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

// EncodedChannel without a power: the same 8-bit channel for every double, found from the
// least linear value of each encoded step. The 0-1 range is cut into buckets narrower than the
// narrowest step (1 / (255 * 12.92) at black), so a bucket holds at most one step's start and
// one comparison settles the channel.
class ChannelEncoder {
public:
  // The one encoder every caller shares; made at the first call.
  static const ChannelEncoder& Instance();

  std::uint8_t Encode(double linear) const {
    const double clipped = std::min(std::max(linear, 0.0), 1.0);
    const std::uint8_t below = bucketFloor_[static_cast<std::size_t>(clipped * kBuckets)];
    return static_cast<std::uint8_t>(below + (clipped >= stepStart_[below + 1u] ? 1 : 0));
  }

  // The same for linear light known to encode as `below` or `below + 1`: one comparison.
  std::uint8_t EncodeFrom(std::uint8_t below, double linear) const {
    return static_cast<std::uint8_t>(below + (linear >= stepStart_[below + 1u] ? 1 : 0));
  }

private:
  static constexpr int kBuckets = 1 << 15;

  ChannelEncoder();

  // stepStart_[k]: the least linear value that EncodedChannel turns into k or more, for k in
  // 1-255; 0 for k = 0 and 2 (never reached) past 255.
  std::array<double, 257> stepStart_{};
  // bucketFloor_[i]: the channel of linear i / kBuckets, for i in 0..kBuckets (1 itself).
  std::array<std::uint8_t, kBuckets + 1> bucketFloor_{};
};
