#include "bench/PhotoPixels.h"

#include <algorithm>
#include <cstdint>

void PaintPhoto(RasterRows& raster) {
  std::uint32_t state = 2463534242u;
  for (int y = 0; y < kPhotoSide; ++y) {
    std::uint8_t* row = raster.ScanLine(y);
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
