#include "ui/main/ZoomScale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

struct LevelCase {
  int magnification;
  std::uint8_t percent;
  int level;
};

void PrintTo(const LevelCase& c, std::ostream* out) {
  *out << "x" << c.magnification << " at " << int{c.percent} << " %";
}

class ZoomLevelOfTest : public testing::TestWithParam<LevelCase> {};

TEST_P(ZoomLevelOfTest, IsTheMagnificationsLevelElseTheButtonLevelAtOrBelow) {
  const LevelCase& c = GetParam();
  EXPECT_EQ(ZoomLevelOf(c.magnification, c.percent), c.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, ZoomLevelOfTest,
                         testing::Values(
                             // The five buttons, smallest first.
                             LevelCase{1, 10, 0}, LevelCase{1, 25, 1}, LevelCase{1, 50, 2},
                             LevelCase{1, 75, 3}, LevelCase{1, 100, 4},
                             // Between two buttons: the one below.
                             LevelCase{1, 30, 1}, LevelCase{1, 99, 3},
                             // Below the smallest: before level 0, so that a step up reaches 10 %.
                             LevelCase{1, 5, -1},
                             // The magnifications follow on, whatever percentage they magnify.
                             LevelCase{2, 100, 5}, LevelCase{4, 100, 6}, LevelCase{8, 100, 7},
                             LevelCase{16, 100, 8}, LevelCase{32, 100, 9},
                             // A magnification the scale does not hold counts as none.
                             LevelCase{3, 100, 4}));

struct TopCase {
  int longerSide;
  int top;
};

void PrintTo(const TopCase& c, std::ostream* out) {
  *out << "longer side " << c.longerSide;
}

class TopZoomLevelTest : public testing::TestWithParam<TopCase> {};

TEST_P(TopZoomLevelTest, MagnifiesOnlyAsFarAsTheViewCanGrow) {
  EXPECT_EQ(TopZoomLevel(GetParam().longerSide), GetParam().top);
}

// TImage::kMaxSide is 16777215: 524287 x 32 fits, 524288 x 32 does not.
INSTANTIATE_TEST_SUITE_P(Sides, TopZoomLevelTest,
                         testing::Values(TopCase{0, 4}, TopCase{1, 9}, TopCase{4096, 9},
                                         TopCase{524287, 9}, TopCase{524288, 8},
                                         TopCase{8388607, 5}, TopCase{8388608, 4},
                                         TopCase{16777215, 4}));

}  // namespace
