#include "engine/ContrastMap.h"

#include "engine/ContrastRatio.h"
#include "engine/EachPixel.h"
#include "engine/RowChunks.h"
#include "engine/ShadeRowScan.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

static_assert(std::endian::native == std::endian::little,
              "a pixel's bytes are read as one little-endian word");

constexpr int kChunkRows = 16;

// The first of the non-negative doubles with bit patterns first..end-1 (which order as the
// doubles do) for which replaced(value) holds, given that it holds for all after it once it
// holds; end when it holds for none.
template <typename Predicate>
std::uint64_t FirstBitsWhere(std::uint64_t first, std::uint64_t end, const Predicate& replaced) {
  while (first < end) {
    const std::uint64_t middle = first + (end - first) / 2;
    if (replaced(std::bit_cast<double>(middle))) {
      end = middle;
    } else {
      first = middle + 1;
    }
  }
  return end;
}

// The luminances whose ratio to the background's is below the least ratio: those from
// `lowest` up to, not including, `keptFrom`. The ratio as ContrastRatioOfLuminances computes
// it falls as a luminance rises towards the background's and rises beyond it (rounding keeps
// both monotonic), so the two limits, found once, decide every pixel as the ratio would.
struct ReplacedLuminances {
  double lowest;
  double keptFrom;
};

ReplacedLuminances ReplacedAround(double background, double leastRatio) {
  const auto below = [&](double luminance) {
    return ContrastRatioOfLuminances(luminance, background) < leastRatio;
  };
  const auto reaches = [&](double luminance) { return !below(luminance); };
  const auto backgroundBits = std::bit_cast<std::uint64_t>(background);
  const auto infinityBits = std::bit_cast<std::uint64_t>(std::numeric_limits<double>::infinity());
  // Darker than the background the ratio falls as the luminance rises; lighter, it rises.
  const std::uint64_t lowest = FirstBitsWhere(0, backgroundBits + 1, below);
  const std::uint64_t keptFrom = FirstBitsWhere(backgroundBits, infinityBits, reaches);
  if (lowest > backgroundBits) {
    // Not even the background's own luminance (ratio 1) is below: nothing is.
    return {std::numeric_limits<double>::infinity(), 0};
  }
  return {std::bit_cast<double>(lowest), std::bit_cast<double>(keptFrom)};
}

void PaintPixel(std::uint8_t* pixel, ColourValue colour) {
  pixel[0] = colour.Blue();
  pixel[1] = colour.Green();
  pixel[2] = colour.Red();
}

// For each red and green, the blues of the colours the map replaces: a colour's luminance
// rises with its blue, so they are the blues from `first`, `count` of them. Entry
// (red << 8 | green) holds first | count << 16.
class ReplacedBlues {
public:
  ReplacedBlues(const LuminanceTerms& terms, const ReplacedLuminances& replaced)
      : spans_(std::size_t{1} << 16) {
    for (int red = 0; red < 256; ++red) {
      // As green rises, so does the luminance of red and green, and both limits fall.
      int first = 256;
      int end = 256;
      for (int green = 0; green < 256; ++green) {
        const double redGreen =
            terms.red[static_cast<std::size_t>(red)] + terms.green[static_cast<std::size_t>(green)];
        first = FirstReaching(terms, redGreen, replaced.lowest, first);
        end = FirstReaching(terms, redGreen, replaced.keptFrom, end);
        spans_[static_cast<std::size_t>(red << 8 | green)] =
            static_cast<std::uint32_t>(first) | static_cast<std::uint32_t>(std::max(end - first, 0))
                                                    << 16;
      }
    }
  }

  bool Contain(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
    return ContainPacked(std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue);
  }

  // A pixel's bytes blue, green, red read as a little-endian number; the top byte is ignored.
  bool ContainPacked(std::uint32_t packed) const {
    const std::uint32_t span = spans_[packed >> 8 & 0xFFFF];
    // A blue below the first wraps round to a number beyond every count.
    return (packed & 0xFF) - (span & 0xFFFF) < (span >> 16);
  }

private:
  // The least blue whose luminance with redGreen reaches `limit` (256 for none), walking down
  // from `last`, the answer for a lesser redGreen.
  static int FirstReaching(const LuminanceTerms& terms, double redGreen, double limit, int last) {
    int blue = last;
    while (blue > 0 && redGreen + terms.blue[static_cast<std::size_t>(blue - 1)] >= limit) {
      --blue;
    }
    return blue;
  }

  std::vector<std::uint32_t> spans_;
};

void MapRow(std::uint8_t* row, int width, const ReplacedBlues& replaced, ColourValue background) {
  if (width == 0) {
    return;
  }
  // Four bytes hold a pixel and the next one's blue byte; the row's last pixel has no next.
  for (int x = 0; x < width - 1; ++x) {
    std::uint8_t* pixel = PixelOfRow(row, x);
    std::uint32_t packed = 0;
    std::memcpy(&packed, pixel, sizeof packed);
    if (replaced.ContainPacked(packed)) {
      PaintPixel(pixel, background);
    }
  }
  std::uint8_t* last = PixelOfRow(row, width - 1);
  if (replaced.Contain(last[2], last[1], last[0])) {
    PaintPixel(last, background);
  }
}

}  // namespace

void MapContrast(RasterRows& raster, ColourValue background, double leastRatio,
                 const ProgressCallback& progress) {
  const int width = raster.Width();
  const int height = raster.Height();
  const std::vector<std::uint8_t*> rows = RowPointers(raster, height);
  const ReplacedBlues replaced(RelativeLuminanceTerms(),
                               ReplacedAround(RelativeLuminance(background), leastRatio));
  const auto work = [&](int firstRow, int endRow) {
    for (int y = firstRow; y < endRow; ++y) {
      MapRow(rows[static_cast<std::size_t>(y)], width, replaced, background);
    }
  };
  const auto chunkDone = [&](int firstRow, int endRow) {
    for (int y = firstRow; y < endRow; ++y) {
      progress(width * (y + 1));
    }
  };
  ForEachRowChunk(height, kChunkRows, ThreadsForPixels(static_cast<long long>(width) * height),
                  work, chunkDone);
}

void MapContrastReference(RasterRows& raster, ColourValue background, double leastRatio,
                          const ProgressCallback& progress) {
  ForEachPixel(raster, progress, [&](std::uint8_t* pixel, ColourValue colour, int, int) {
    if (ContrastRatio(colour, background) < leastRatio) {
      PaintPixel(pixel, background);
    }
  });
}
