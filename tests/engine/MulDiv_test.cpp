#include "engine/MulDiv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct MulDivCase {
  std::int32_t number;
  std::int32_t numerator;
  std::int32_t denominator;
  std::int32_t expected;
};

void PrintTo(const MulDivCase& c, std::ostream* out) {
  *out << "MulDiv(" << c.number << ", " << c.numerator << ", " << c.denominator
       << ") = " << c.expected;
}

class MulDivTable : public testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTable, RoundsHalfAwayFromZeroAndFailsWithMinusOne) {
  const MulDivCase& c = GetParam();
  EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MulDivTable,
    testing::Values(
        // Halves round away from zero, whatever the signs.
        MulDivCase{5, 10, 100, 1}, MulDivCase{4, 10, 100, 0}, MulDivCase{1, 50, 100, 1},
        MulDivCase{3, 1, 2, 2}, MulDivCase{-3, 1, 2, -2}, MulDivCase{-1, 50, 100, -1},
        MulDivCase{1, -50, 100, -1}, MulDivCase{1, 50, -100, -1}, MulDivCase{-1, -50, -100, -1},
        MulDivCase{-1, -50, 100, 1}, MulDivCase{-4, 10, 100, 0},
        // Odd divisors: nearest, no half case.
        MulDivCase{1, 1, 3, 0}, MulDivCase{2, 1, 3, 1}, MulDivCase{-2, 1, 3, -1},
        MulDivCase{255, 255, 100, 650},
        // The product is kept in 64 bits.
        MulDivCase{kMax, kMax, kMax, kMax}, MulDivCase{kMin, kMin, kMin, kMin},
        MulDivCase{kMin, 1, 1, kMin},
        // Zero denominator and results beyond 32 bits give -1.
        MulDivCase{7, 1, 0, -1}, MulDivCase{0, 0, 0, -1}, MulDivCase{kMax, 2, 1, -1},
        MulDivCase{kMin, -1, 1, -1}, MulDivCase{kMin, 1, -1, -1}, MulDivCase{kMax, kMax, 1, -1}));

TEST(MulDiv, EqualsTheRoundedPercentageForEveryChannelAndPercent) {
  for (std::int32_t v = 0; v <= 255; ++v) {
    for (std::int32_t p = 0; p <= 255; ++p) {
      ASSERT_EQ(MulDiv(v, p, 100), (v * p + 50) / 100) << "v = " << v << ", p = " << p;
    }
  }
}

}  // namespace
