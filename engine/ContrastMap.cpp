#include "engine/ContrastMap.h"

#include "engine/ContrastRatio.h"
#include "engine/EachPixel.h"
#include "engine/PackedPixels.h"
#include "engine/RowChunks.h"
#include "engine/ShadeRowScan.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define SHADECUBE_VECTOR_CONTRAST_MAP 1
#endif

namespace {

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

  // packed = blue | green << 8 | red << 16, as ForEachPackedPixel reads a pixel; bits 24-31
  // are ignored.
  bool Contain(std::uint32_t packed) const {
    const std::uint32_t span = spans_[packed >> 8 & 0xFFFF];
    // A blue below the first wraps round to a number beyond every count.
    return (packed & 0xFF) - (span & 0xFFFF) < (span >> 16);
  }

  const std::uint32_t* Spans() const { return spans_.data(); }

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

void MapRowPlain(std::uint8_t* row, int width, const ReplacedBlues& replaced,
                 ColourValue background) {
  ForEachPackedPixel(row, width, [&](std::uint8_t* pixel, std::uint32_t packed) {
    if (replaced.Contain(packed)) {
      PaintPixel(pixel, background);
    }
  });
}

#if defined(SHADECUBE_VECTOR_CONTRAST_MAP)

// Eight pixels at a time: their red-green entries come in one gather, and eight pixels that
// all turn to the background (as along a gradient) are written in two stores.
__attribute__((target("avx2"))) void MapRowAvx2(std::uint8_t* row, int width,
                                                const ReplacedBlues& replaced,
                                                ColourValue background) {
  // As in the shade scan: the low half holds pixels 0-3 from bytes 0-11, the high half is
  // loaded from byte 8 so that pixels 4-7 are its bytes 4-15, and nothing past the eight
  // pixels is read. Each pixel's green and red make a 16-bit entry number in its own lane.
  const __m256i entryBytes =
      _mm256_setr_epi8(1, 2, -1, -1, 4, 5, -1, -1, 7, 8, -1, -1, 10, 11, -1, -1,  //
                       5, 6, -1, -1, 8, 9, -1, -1, 11, 12, -1, -1, 14, 15, -1, -1);
  const __m256i blueBytes =
      _mm256_setr_epi8(0, -1, -1, -1, 3, -1, -1, -1, 6, -1, -1, -1, 9, -1, -1, -1,  //
                       4, -1, -1, -1, 7, -1, -1, -1, 10, -1, -1, -1, 13, -1, -1, -1);
  const __m256i lowHalf = _mm256_set1_epi32(0xFFFF);
  // Unsigned comparison by signed comparison with the top bits flipped.
  const __m256i topBit = _mm256_set1_epi32(static_cast<int>(0x80000000u));
  const auto* spans = reinterpret_cast<const int*>(replaced.Spans());
  // Eight background pixels, 24 bytes, stored as bytes 0-15 and 8-23.
  std::uint8_t painted[24];
  for (int x = 0; x < 8; ++x) {
    PaintPixel(painted + 3 * x, background);
  }
  const __m128i paintedLow = _mm_loadu_si128(reinterpret_cast<const __m128i*>(painted));
  const __m128i paintedHigh = _mm_loadu_si128(reinterpret_cast<const __m128i*>(painted + 8));
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    std::uint8_t* pixels = PixelOfRow(row, x);
    const __m256i bytes = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 8)), 1);
    const __m256i spansOf =
        _mm256_i32gather_epi32(spans, _mm256_shuffle_epi8(bytes, entryBytes), 4);
    const __m256i fromFirst =
        _mm256_sub_epi32(_mm256_shuffle_epi8(bytes, blueBytes), _mm256_and_si256(spansOf, lowHalf));
    const __m256i count = _mm256_srli_epi32(spansOf, 16);
    const __m256i inSpan =
        _mm256_cmpgt_epi32(_mm256_xor_si256(count, topBit), _mm256_xor_si256(fromFirst, topBit));
    auto replacedPixels = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(inSpan)));
    if (replacedPixels == 0xFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), paintedLow);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + 8), paintedHigh);
      continue;
    }
    for (; replacedPixels != 0; replacedPixels &= replacedPixels - 1) {
      PaintPixel(PixelOfRow(pixels, std::countr_zero(replacedPixels)), background);
    }
  }
  MapRowPlain(PixelOfRow(row, x), width - x, replaced, background);
}

#endif

using ContrastRowMap = void (*)(std::uint8_t* row, int width, const ReplacedBlues& replaced,
                                ColourValue background);

ContrastRowMap FastestRowMap() {
#if defined(SHADECUBE_VECTOR_CONTRAST_MAP)
  if (__builtin_cpu_supports("avx2")) {
    return MapRowAvx2;
  }
#endif
  return MapRowPlain;
}

}  // namespace

void MapContrast(RasterRows& raster, ColourValue background, double leastRatio,
                 const ProgressCallback& progress) {
  const int width = raster.Width();
  const int height = raster.Height();
  const std::vector<std::uint8_t*> rows = RowPointers(raster, height);
  const ContrastRowMap mapRow = FastestRowMap();
  const ReplacedBlues replaced(RelativeLuminanceTerms(),
                               ReplacedAround(RelativeLuminance(background), leastRatio));
  const auto work = [&](int firstRow, int endRow) {
    for (int y = firstRow; y < endRow; ++y) {
      mapRow(rows[static_cast<std::size_t>(y)], width, replaced, background);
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
