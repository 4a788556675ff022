#include "toolkit/ScrollLayout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr int kBar = 17;

struct LayoutCase {
  const char* name;
  int areaWidth;
  int areaHeight;
  int horzRange;
  int vertRange;
  bool horzVisible;
  bool vertVisible;
  int clientWidth;
  int clientHeight;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name << ": area " << c.areaWidth << "x" << c.areaHeight << ", ranges " << c.horzRange
      << "/" << c.vertRange;
}

class ScrollLayoutCompute : public testing::TestWithParam<LayoutCase> {};

TEST_P(ScrollLayoutCompute, DecidesBarsAndClientArea) {
  const LayoutCase& c = GetParam();
  const ScrollLayout layout =
      ScrollLayout::Compute(c.areaWidth, c.areaHeight, c.horzRange, c.vertRange, kBar);
  EXPECT_EQ(layout.HorzVisible, c.horzVisible);
  EXPECT_EQ(layout.VertVisible, c.vertVisible);
  EXPECT_EQ(layout.ClientWidth, c.clientWidth);
  EXPECT_EQ(layout.ClientHeight, c.clientHeight);
}

// The area 712x706 is the main window's 728x745 less the frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollLayoutCompute,
    testing::Values(
        LayoutCase{"both ranges fit", 712, 706, 545, 689, false, false, 712, 706},
        LayoutCase{"ranges equal to the area fit", 712, 706, 712, 706, false, false, 712, 706},
        LayoutCase{"the full view needs both", 712, 706, 4232, 4096, true, true, 695, 689},
        LayoutCase{"horizontal only", 712, 706, 800, 689, true, false, 712, 689},
        LayoutCase{"vertical only", 712, 706, 695, 800, false, true, 695, 706},
        LayoutCase{"horizontal bar makes the vertical one needed", 712, 706, 800, 690, true, true,
                   695, 689},
        LayoutCase{"vertical bar makes the horizontal one needed", 712, 706, 696, 800, true, true,
                   695, 689},
        LayoutCase{"no area at all", 0, 0, 10, 10, true, true, 0, 0},
        LayoutCase{"nothing to show", 0, 0, 0, 0, false, false, 0, 0}));

struct ClampCase {
  int position;
  int range;
  int clientExtent;
  int expected;
};

TEST(ClampScrollPosition, KeepsPositionsBetweenZeroAndRangeLessExtent) {
  const ClampCase cases[] = {
      {-5, 4232, 695, 0},      {0, 4232, 695, 0},       {100, 4232, 695, 100},
      {3537, 4232, 695, 3537}, {3538, 4232, 695, 3537}, {100000, 4096, 689, 3407},
      {50, 545, 712, 0},       {-1, 0, 0, 0},
  };
  for (const ClampCase& c : cases) {
    EXPECT_EQ(ClampScrollPosition(c.position, c.range, c.clientExtent), c.expected)
        << "position " << c.position << ", range " << c.range << ", extent " << c.clientExtent;
  }
}

}  // namespace
