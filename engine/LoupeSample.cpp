#include "engine/LoupeSample.h"

#include <algorithm>
#include <array>
#include <cstdint>

TScreenPoint LoupeCellPixel(TScreenPoint pointer, int column, int row) {
  constexpr int kHalf = kLoupeSide / 2;
  return {pointer.x + column - kHalf, pointer.y + row - kHalf};
}

bool OnScreen(TScreenPoint point, int width, int height) {
  return point.x >= 0 && point.y >= 0 && point.x < width && point.y < height;
}

TScreenPoint MoveOnScreen(TScreenPoint from, int dx, int dy, int width, int height) {
  return {std::clamp(from.x + dx, 0, width - 1), std::clamp(from.y + dy, 0, height - 1)};
}

ColourValue SampleAverage(RasterRows& screen, TScreenPoint at, int sampleSize) {
  const int half = sampleSize / 2;
  // The square clipped to the screen, so that a pick at an edge averages what is there.
  const int left = std::max(at.x - half, 0);
  const int right = std::min(at.x + half, screen.Width() - 1);
  const int top = std::max(at.y - half, 0);
  const int bottom = std::min(at.y + half, screen.Height() - 1);
  // Blue, green, red, in the rows' byte order.
  std::array<std::int64_t, 3> sums{};
  for (int y = top; y <= bottom; ++y) {
    const std::uint8_t* row = screen.ScanLine(y);
    for (int x = left; x <= right; ++x) {
      for (std::size_t channel = 0; channel < sums.size(); ++channel) {
        sums[channel] += row[3 * static_cast<std::size_t>(x) + channel];
      }
    }
  }
  const std::int64_t count = std::int64_t{right - left + 1} * (bottom - top + 1);
  auto mean = [count](std::int64_t sum) {
    return static_cast<std::int32_t>((2 * sum + count) / (2 * count));
  };
  return ColourValue::FromChannels(mean(sums[2]), mean(sums[1]), mean(sums[0]));
}
