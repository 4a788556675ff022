#include "engine/ShadeRowScan.h"

#include "engine/PackedPixels.h"

#include <bit>
#include <cstddef>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define SHADECUBE_VECTOR_ROW_SCAN 1
#endif

namespace {

#if defined(SHADECUBE_VECTOR_ROW_SCAN)

// Pixels first + i for each bit i of passed (those that passed the pair table) get the full
// test.
void WhitenPassed(std::uint8_t* row, int first, unsigned passed, const ShadeSet& shades) {
  while (passed != 0) {
    std::uint8_t* pixel = PixelOfRow(row, first + std::countr_zero(passed));
    if (shades.Contains(pixel[0], pixel[1], pixel[2])) {
      WhitenPixel(pixel);
    }
    passed &= passed - 1;
  }
}

// A pixel passes the pair table for about one in a hundred random colours: the table's bits
// for eight pixels come in one gather, and only the pixels that pass are looked at one by one.
// (AVX-512's sixteen-lane gather is slower than two of these on the processors tried.)
__attribute__((target("avx2"))) void WhitenShadesInRowAvx2(std::uint8_t* row, int width,
                                                           const ShadeSet& shades) {
  // Green and red of each pixel as a 16-bit pair in its own 32-bit lane. The low half holds
  // pixels 0-3 from bytes 0-11; the high half is loaded from byte 8, so that pixels 4-7 are its
  // bytes 4-15 and nothing past the eight pixels is read.
  const __m256i pairBytes =
      _mm256_setr_epi8(1, 2, -1, -1, 4, 5, -1, -1, 7, 8, -1, -1, 10, 11, -1, -1,  //
                       5, 6, -1, -1, 8, 9, -1, -1, 11, 12, -1, -1, 14, 15, -1, -1);
  const __m256i bitInWord = _mm256_set1_epi32(31);
  const auto* pairWords = reinterpret_cast<const int*>(shades.PairBits());
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    const std::uint8_t* pixels = PixelOfRow(row, x);
    const __m256i bytes = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 8)), 1);
    const __m256i pairs = _mm256_shuffle_epi8(bytes, pairBytes);
    const __m256i words = _mm256_i32gather_epi32(pairWords, _mm256_srli_epi32(pairs, 5), 4);
    const __m256i bits = _mm256_srlv_epi32(words, _mm256_and_si256(pairs, bitInWord));
    const __m256 lowBitOnTop = _mm256_castsi256_ps(_mm256_slli_epi32(bits, 31));
    WhitenPassed(row, x, static_cast<unsigned>(_mm256_movemask_ps(lowBitOnTop)), shades);
  }
  WhitenShadesInRowPlain(PixelOfRow(row, x), width - x, shades);
}

#endif

}  // namespace

void WhitenShadesInRowPlain(std::uint8_t* row, int width, const ShadeSet& shades) {
  ForEachPackedPixel(row, width, [&](std::uint8_t* pixel, std::uint32_t packed) {
    if (shades.ContainsPacked(packed)) {
      WhitenPixel(pixel);
    }
  });
}

ShadeRowScan VectorShadeRowScan() {
#if defined(SHADECUBE_VECTOR_ROW_SCAN)
  if (__builtin_cpu_supports("avx2")) {
    return WhitenShadesInRowAvx2;
  }
#endif
  return nullptr;
}

ShadeRowScan FastestShadeRowScan() {
  static const ShadeRowScan fastest = [] {
    const ShadeRowScan vector = VectorShadeRowScan();
    return vector != nullptr ? vector : WhitenShadesInRowPlain;
  }();
  return fastest;
}
