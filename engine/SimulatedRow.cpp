#include "engine/SimulatedRow.h"

#include "engine/ChannelEncoder.h"
#include "engine/SrgbTransfer.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// A weight w is held as round((w + kBias) * kScale) in a field of kFieldBits. Every weight of
// the views lies within -0.3 to 1.3, so a field holds the sum of three with room to spare
// (below 5.4 * 2^18 < 2^21) and never carries into the next. The field is off the exact sum by
// at most 1.5 units, three roundings of half a unit; the double sum's own rounding is far
// below the hundredth added.
constexpr int kFieldBits = 21;
constexpr double kScale = 1 << 18;
constexpr double kBias = 0.5;
constexpr double kSumBias = 3 * kBias;
constexpr double kFieldError = 1.51;
// Sums that may lie on either side of a step: a window of 4 units from the first sum that
// may reach it (ceil(step - error) .. ceil(step - error) + 3 covers ceil(step + error)).
constexpr int kWindow = 4;
// A field's top 15 bits pick a bucket of 64 units (2^-12 in linear light), and its low 6 bits
// the place in it. The narrowest encoding step (1 / (255 * 12.92) at black, 79.5 units) is
// wider than a bucket and two windows, so a bucket meets at most one step.
constexpr int kBucketShift = 6;
constexpr std::uint64_t kBucketMask = (1u << (kFieldBits - kBucketShift)) - 1;
constexpr std::uint64_t kPlaceMask = (1u << kBucketShift) - 1;
// Past every place in a bucket: no step to reach.
constexpr int kNoStep = 255;

std::uint64_t Packed(const std::array<double, 3>& weights) {
  std::uint64_t packed = 0;
  for (std::size_t out = 0; out < weights.size(); ++out) {
    const auto field = static_cast<std::uint64_t>(std::llround((weights[out] + kBias) * kScale));
    packed |= field << (kFieldBits * out);
  }
  return packed;
}

// For every bucket: in the low byte, the channel its sums have surely reached; in the high
// byte, the place in the bucket where the window of the next step opens, plus kWindow (so
// never below 1), or kNoStep. Made at the first call.
const std::vector<std::uint16_t>& Buckets() {
  static const std::vector<std::uint16_t> buckets = [] {
    const ChannelEncoder& encoder = ChannelEncoder::Instance();
    // windowStart[k]: the least field that may have reached step k (k = 1-255).
    std::vector<std::int64_t> windowStart(257, std::numeric_limits<std::int64_t>::max());
    for (int step = 1; step <= 255; ++step) {
      const double field = (encoder.StepStart(step) + kSumBias) * kScale;
      windowStart[static_cast<std::size_t>(step)] =
          static_cast<std::int64_t>(std::ceil(field - kFieldError));
    }
    std::vector<std::uint16_t> table(kBucketMask + 1);
    std::size_t reached = 0;
    for (std::size_t bucket = 0; bucket < table.size(); ++bucket) {
      const auto first = static_cast<std::int64_t>(bucket << kBucketShift);
      while (reached < 255 && windowStart[reached + 1] + kWindow <= first) {
        ++reached;
      }
      const std::int64_t next = windowStart[reached + 1];
      const std::int64_t opens = next == std::numeric_limits<std::int64_t>::max()
                                     ? kNoStep
                                     : std::min<std::int64_t>(next - first + kWindow, kNoStep);
      table[bucket] = static_cast<std::uint16_t>(reached | static_cast<std::size_t>(opens) << 8);
    }
    return table;
  }();
  return buckets;
}

}  // namespace

RowSimulator::RowSimulator(const VisionView& view) : copies_(view.type == VisionType::Normal) {
  const LinearRgbMatrix matrix = ViewMatrix(view);
  for (std::size_t value = 0; value < 256; ++value) {
    const double linear = LinearFromSrgb(static_cast<std::uint8_t>(value));
    for (std::size_t out = 0; out < 3; ++out) {
      red_.weights[value][out] = matrix[out][0] * linear;
      green_.weights[value][out] = matrix[out][1] * linear;
      blue_.weights[value][out] = matrix[out][2] * linear;
    }
    red_.packed[value] = Packed(red_.weights[value]);
    green_.packed[value] = Packed(green_.weights[value]);
    blue_.packed[value] = Packed(blue_.weights[value]);
  }
  Buckets();
}

// Near a step, the sums as the reference forms them: red's weight, plus green's, plus blue's.
void RowSimulator::SimulatePixel(const std::uint8_t* source, std::uint8_t* destination) const {
  const ChannelEncoder& encoder = ChannelEncoder::Instance();
  const auto& blue = blue_.weights[source[0]];
  const auto& green = green_.weights[source[1]];
  const auto& red = red_.weights[source[2]];
  const std::uint8_t redOut = encoder.Encode(red[0] + green[0] + blue[0]);
  const std::uint8_t greenOut = encoder.Encode(red[1] + green[1] + blue[1]);
  const std::uint8_t blueOut = encoder.Encode(red[2] + green[2] + blue[2]);
  destination[0] = blueOut;
  destination[1] = greenOut;
  destination[2] = redOut;
}

void RowSimulator::SimulateRow(const std::uint8_t* source, std::uint8_t* destination,
                               int width) const {
  const auto bytes = 3 * static_cast<std::size_t>(width);
  if (copies_) {
    // Normal vision shows every colour as it is.
    std::memmove(destination, source, bytes);
    return;
  }
  // Plain pointers: the bytes written could alias the tables' bookkeeping, but not these.
  const std::uint16_t* const buckets = Buckets().data();
  const std::uint64_t* const red = red_.packed.data();
  const std::uint64_t* const green = green_.packed.data();
  const std::uint64_t* const blue = blue_.packed.data();
  for (std::size_t i = 0; i < bytes; i += 3) {
    const std::uint64_t sums = red[source[i + 2]] + green[source[i + 1]] + blue[source[i]];
    unsigned unsettled = 0;
    const auto channel = [&](int out) {
      const std::uint64_t field = sums >> (kFieldBits * out);
      const std::uint16_t bucket = buckets[field >> kBucketShift & kBucketMask];
      const int intoWindow = static_cast<int>(field & kPlaceMask) + kWindow - (bucket >> 8);
      unsettled |= static_cast<unsigned>(intoWindow) < unsigned{kWindow} ? 1u : 0u;
      return static_cast<std::uint8_t>((bucket & 0xFF) + (intoWindow >= kWindow ? 1 : 0));
    };
    const std::uint8_t redOut = channel(0);
    const std::uint8_t greenOut = channel(1);
    const std::uint8_t blueOut = channel(2);
    if (unsettled != 0) [[unlikely]] {
      SimulatePixel(source + i, destination + i);
      continue;
    }
    destination[i] = blueOut;
    destination[i + 1] = greenOut;
    destination[i + 2] = redOut;
  }
}
