#pragma once

#include <algorithm>
#include <cstdint>

// The recipe of the 8192 x 8192 photo-like picture the picture benchmarks work on, apart from
// any raster type so that the engine benchmarks (which link no graphics) paint the same
// picture: gradients across it in each channel, plus noise of +-16 from a xorshift generator.
inline constexpr int kPhotoSide = 8192;

// Paints rows 0..kPhotoSide-1, rowOf(y) giving the 3 * kPhotoSide bytes of row y.
template <typename RowOf>
void PaintPhoto(RowOf rowOf) {
  std::uint32_t state = 2463534242u;
  for (int y = 0; y < kPhotoSide; ++y) {
    std::uint8_t* row = rowOf(y);
    for (int x = 0; x < kPhotoSide; ++x) {
      const int smooth[3] = {x * 256 / kPhotoSide, y * 256 / kPhotoSide,
                             (x + y) * 128 / kPhotoSide};
      for (int channel = 0; channel < 3; ++channel) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const int noisy = smooth[channel] + static_cast<int>(state % 33) - 16;
        row[3 * x + channel] = static_cast<std::uint8_t>(std::clamp(noisy, 0, 255));
      }
    }
  }
}
