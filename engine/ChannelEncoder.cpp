#include "engine/ChannelEncoder.h"

#include "engine/VisionDeficiency.h"

#include <bit>
#include <cstddef>

namespace {

// The least double in 0-1 that EncodedChannel turns into `channel` or more (channel 1-255),
// by halving the range of the doubles' bit patterns, which order non-negative doubles.
double LeastLinearReaching(int channel) {
  std::uint64_t below = std::bit_cast<std::uint64_t>(0.0);
  std::uint64_t reaching = std::bit_cast<std::uint64_t>(1.0);
  while (reaching - below > 1) {
    const std::uint64_t middle = below + (reaching - below) / 2;
    if (EncodedChannel(std::bit_cast<double>(middle)) >= channel) {
      reaching = middle;
    } else {
      below = middle;
    }
  }
  return std::bit_cast<double>(reaching);
}

}  // namespace

const ChannelEncoder& ChannelEncoder::Instance() {
  static const ChannelEncoder encoder;
  return encoder;
}

ChannelEncoder::ChannelEncoder() {
  stepStart_[0] = 0.0;
  for (int channel = 1; channel <= 255; ++channel) {
    stepStart_[static_cast<std::size_t>(channel)] = LeastLinearReaching(channel);
  }
  stepStart_[256] = 2.0;
  std::size_t channel = 0;
  for (std::size_t bucket = 0; bucket < bucketFloor_.size(); ++bucket) {
    const double linear = static_cast<double>(bucket) / kBuckets;
    while (linear >= stepStart_[channel + 1]) {
      ++channel;
    }
    bucketFloor_[bucket] = static_cast<std::uint8_t>(channel);
  }
}
