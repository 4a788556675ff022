#include "toolkit/base/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <ostream>
#include <string>

namespace {

constexpr double kMillisecondsPerDay = 86400000.0;
// A reading in 2023, where a double resolves about a microsecond.
constexpr TDateTime kStart = 45000.25;

struct ElapsedCase {
  double milliseconds;  // end - start
  std::string text;
};

void PrintTo(const ElapsedCase& c, std::ostream* os) {
  *os << c.milliseconds << " ms -> " << c.text;
}

class ElapsedTimeTextTest : public testing::TestWithParam<ElapsedCase> {};

TEST_P(ElapsedTimeTextTest, FormatsTheRoundedTimeOfDay) {
  const ElapsedCase& c = GetParam();
  EXPECT_EQ(ElapsedTimeText(kStart, kStart + c.milliseconds / kMillisecondsPerDay), c.text);
}

const ElapsedCase kCases[] = {
    {0, "00:00:00:000"},
    {7315, "00:00:07:315"},
    {0.4, "00:00:00:000"},
    {0.6, "00:00:00:001"},
    {3723004, "01:02:03:004"},
    // a carry from the rounding reaches every field
    {59999.6, "00:01:00:000"},
    {3599999.7, "01:00:00:000"},
    {86399999, "23:59:59:999"},
    // whole days are dropped, also one reached by rounding
    {86399999.6, "00:00:00:000"},
    {25 * 3600000.0, "01:00:00:000"},
    {3 * kMillisecondsPerDay + 1500, "00:00:01:500"},
    // a clock set back shows the size of the difference
    {-7315, "00:00:07:315"},
};

INSTANTIATE_TEST_SUITE_P(Table, ElapsedTimeTextTest, testing::ValuesIn(kCases));

TEST(NowTest, CountsDaysSinceTheUnixEpoch) {
  const double before = static_cast<double>(std::time(nullptr)) / 86400.0;
  const TDateTime now = Now();
  const double after = static_cast<double>(std::time(nullptr) + 1) / 86400.0;
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
  // Readings carry milliseconds, not just whole seconds.
  EXPECT_NE(std::fmod(now * kMillisecondsPerDay, 1000.0), 0.0);
}

}  // namespace
