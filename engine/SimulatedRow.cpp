#include "engine/SimulatedRow.h"

#include "engine/ChannelEncoder.h"
#include "engine/SrgbTransfer.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// A weight w is held as round((w + kBias) * kScale) in a field of kFieldBits. Every weight of
// the views lies within -0.3 to 1.3, so a field holds the sum of three with room to spare
// (below 5.4 * 2^18 < 2^21) and never carries into the next. The field is off the exact sum by
// at most 1.5 units, three roundings of half a unit.
constexpr int kFieldBits = 21;
constexpr double kScale = 1 << 18;
constexpr double kBias = 0.5;
constexpr double kSumBias = 3 * kBias;
constexpr double kFieldError = 1.5;
// Covers the rounding of the double sums themselves, which is far smaller.
constexpr double kSumSlack = 1e-12;
// A field's top 18 bits pick a bucket of 8 units (2^-15 in linear light, a tenth of the
// narrowest encoding step); a table of 2^18 entries gives each bucket's channel. Narrower
// buckets settle no more pixels for the larger table, wider ones settle fewer.
constexpr int kBucketShift = 3;
constexpr std::uint64_t kBucketMask = (1u << (kFieldBits - kBucketShift)) - 1;
// A bucket whose sums, widened by the error, may lie on either side of an encoding step; the
// entry's low byte is then the channel below the step.
constexpr std::uint16_t kUnsettled = 0x100;

std::uint64_t Packed(const std::array<double, 3>& weights) {
  std::uint64_t packed = 0;
  for (std::size_t out = 0; out < weights.size(); ++out) {
    const auto field = static_cast<std::uint64_t>(std::llround((weights[out] + kBias) * kScale));
    packed |= field << (kFieldBits * out);
  }
  return packed;
}

// The output channel of every bucket of fixed-point sums, with kUnsettled where a step may
// fall in it; made at the first call. The error and the bucket together are far narrower than
// the narrowest step, so the channel is the one below the step or the next.
const std::vector<std::uint16_t>& BucketChannels() {
  static const std::vector<std::uint16_t> channels = [] {
    const ChannelEncoder& encoder = ChannelEncoder::Instance();
    std::vector<std::uint16_t> table(kBucketMask + 1);
    for (std::size_t bucket = 0; bucket < table.size(); ++bucket) {
      const auto first = static_cast<double>(bucket << kBucketShift);
      const double last = first + ((1 << kBucketShift) - 1);
      const std::uint8_t low =
          encoder.Encode((first - kFieldError) / kScale - kSumBias - kSumSlack);
      const std::uint8_t high =
          encoder.Encode((last + kFieldError) / kScale - kSumBias + kSumSlack);
      table[bucket] = low == high ? low : kUnsettled | low;
    }
    return table;
  }();
  return channels;
}

std::uint16_t FieldChannel(const std::uint16_t* channels, std::uint64_t sums, int out) {
  return channels[sums >> (kFieldBits * out + kBucketShift) & kBucketMask];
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
  BucketChannels();
}

// Near a step, the sum as the reference forms it: red's weight, plus green's, plus blue's.
std::uint8_t RowSimulator::Settled(const std::uint8_t* source, std::size_t out,
                                   std::uint16_t entry) const {
  const auto below = static_cast<std::uint8_t>(entry);
  if ((entry & kUnsettled) == 0) {
    return below;
  }
  const double sum =
      red_.weights[source[2]][out] + green_.weights[source[1]][out] + blue_.weights[source[0]][out];
  return ChannelEncoder::Instance().EncodeFrom(below, sum);
}

// Out of the loop over the row: inlined there, its registers would crowd the common case's.
[[gnu::noinline]] void RowSimulator::SettlePixel(
    const std::uint8_t* source, std::uint8_t* destination,
    const std::array<std::uint16_t, 3>& entries) const {
  const std::uint8_t red = Settled(source, 0, entries[0]);
  const std::uint8_t green = Settled(source, 1, entries[1]);
  const std::uint8_t blue = Settled(source, 2, entries[2]);
  destination[0] = blue;
  destination[1] = green;
  destination[2] = red;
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
  const std::uint16_t* const channels = BucketChannels().data();
  const std::uint64_t* const red = red_.packed.data();
  const std::uint64_t* const green = green_.packed.data();
  const std::uint64_t* const blue = blue_.packed.data();
  for (std::size_t i = 0; i < bytes; i += 3) {
    const std::uint64_t sums = red[source[i + 2]] + green[source[i + 1]] + blue[source[i]];
    const std::uint16_t redOut = FieldChannel(channels, sums, 0);
    const std::uint16_t greenOut = FieldChannel(channels, sums, 1);
    const std::uint16_t blueOut = FieldChannel(channels, sums, 2);
    if (((redOut | greenOut | blueOut) & kUnsettled) != 0) [[unlikely]] {
      SettlePixel(source + i, destination + i, {redOut, greenOut, blueOut});
      continue;
    }
    destination[i] = static_cast<std::uint8_t>(blueOut);
    destination[i + 1] = static_cast<std::uint8_t>(greenOut);
    destination[i + 2] = static_cast<std::uint8_t>(redOut);
  }
}
