#include "engine/StripShades.h"

#include "engine/SystemColours.h"
#include "tests/support/ColourValuePrinter.h"
#include "tests/support/IndependentColourMaths.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using independent::Rgb;

ColourValue ColourOf(Rgb c) {
  return ColourValue::FromChannels(c.red, c.green, c.blue);
}

std::vector<int> PercentsOf(const ShadeList& list) {
  std::vector<int> percents;
  for (const ShadeRow& row : list.rows) {
    percents.push_back(row.percent);
  }
  return percents;
}

TEST(StripShades, GivesEachRowItsShadesAtStartPlusItsIndex) {
  const Rgb picked{200, 100, 50};
  const ShadeList list = StripShades(ColourOf(picked), 10, 91);
  EXPECT_EQ(list.picked, ColourOf(picked));
  ASSERT_EQ(list.rows.size(), 91u);
  for (std::size_t i = 0; i < list.rows.size(); ++i) {
    const int percent = 10 + static_cast<int>(i);
    EXPECT_EQ(list.rows[i].percent, percent);
    EXPECT_EQ(list.rows[i].lighter, ColourOf(independent::Lighter(picked, percent))) << percent;
    EXPECT_EQ(list.rows[i].darker, ColourOf(independent::Darker(picked, percent))) << percent;
  }
}

TEST(StripShades, WrapsPercentagesPast255AsTheStripsDo) {
  const Rgb picked{255, 0, 10};
  const ShadeList list = StripShades(ColourOf(picked), 250, 10);
  EXPECT_EQ(PercentsOf(list), (std::vector<int>{250, 251, 252, 253, 254, 255, 0, 1, 2, 3}));
  EXPECT_EQ(list.rows[6].lighter, ColourOf(picked));
  EXPECT_EQ(list.rows[6].darker, ColourOf(picked));
  EXPECT_EQ(list.rows[5].darker, ColourOf(independent::Darker(picked, 255)));
}

TEST(StripShades, CountsANegativeOrHugeStartModulo256) {
  EXPECT_EQ(PercentsOf(StripShades(clWhite, -2, 3)), (std::vector<int>{254, 255, 0}));
  EXPECT_EQ(PercentsOf(StripShades(clWhite, std::numeric_limits<std::int32_t>::max(), 2)),
            (std::vector<int>{255, 0}));
  EXPECT_EQ(PercentsOf(StripShades(clWhite, std::numeric_limits<std::int32_t>::min(), 2)),
            (std::vector<int>{0, 1}));
  EXPECT_EQ(PercentsOf(StripShades(clWhite, 256 + 7, 1)), (std::vector<int>{7}));
}

TEST(StripShades, HasNoRowsForACountOfZeroOrLess) {
  EXPECT_TRUE(StripShades(clWhite, 0, 0).rows.empty());
  EXPECT_TRUE(StripShades(clWhite, 10, -5).rows.empty());
}

TEST(StripShades, ResolvesASystemColourFirst) {
  const ShadeList list = StripShades(clBtnFace, 0, 1);
  EXPECT_EQ(list.picked, DefaultSystemColour(15));
  EXPECT_EQ(list.rows[0].lighter, DefaultSystemColour(15));
  EXPECT_FALSE(list.picked.IsSystemColour());
}

}  // namespace
