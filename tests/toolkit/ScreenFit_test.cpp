#include "toolkit/ScreenFit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

void PrintTo(const TRect& r, std::ostream* os) {
  *os << "(" << r.Left << ", " << r.Top << ")-(" << r.Right << ", " << r.Bottom << ")";
}

namespace {

// A 1366x768 screen with a 32-pixel panel along its top.
constexpr TRect kArea{0, 32, 1366, 768};

struct FitCase {
  const char* name;
  TRect window;
  TRect fitted;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

class FitInsideCases : public testing::TestWithParam<FitCase> {};

TEST_P(FitInsideCases, MovesAndOnlyIfItMustShrinksTheWindowIntoTheArea) {
  const FitCase& c = GetParam();
  EXPECT_EQ(FitInside(c.window, kArea), c.fitted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitInsideCases,
    testing::Values(
        FitCase{"inside stays", {100, 100, 500, 400}, {100, 100, 500, 400}},
        FitCase{"touching every edge stays", {0, 32, 1366, 768}, {0, 32, 1366, 768}},
        FitCase{"past the right edge moves left", {1054, 338, 1474, 657}, {946, 338, 1366, 657}},
        FitCase{"past the bottom edge moves up", {372, 136, 1100, 850}, {372, 54, 1100, 768}},
        FitCase{"past the left edge moves right", {-50, 100, 350, 400}, {0, 100, 400, 400}},
        FitCase{"under the panel moves down", {100, 10, 500, 310}, {100, 32, 500, 332}},
        FitCase{"past two edges moves both ways", {1200, 600, 1600, 900}, {966, 468, 1366, 768}},
        FitCase{"wholly off the area comes back", {3000, -900, 3400, -600}, {966, 32, 1366, 332}},
        FitCase{"too tall shrinks to the area's height", {100, 0, 500, 1000}, {100, 32, 500, 768}},
        FitCase{"too wide shrinks to the area's width", {-10, 100, 1400, 400}, {0, 100, 1366, 400}},
        FitCase{"larger both ways becomes the area", {-5, -5, 2000, 2000}, {0, 32, 1366, 768}},
        FitCase{
            "too tall but narrow keeps its column", {700, 500, 900, 1500}, {700, 32, 900, 768}}));

struct OpenOnCase {
  const char* name;
  TRect window;
  std::size_t area;
};

void PrintTo(const OpenOnCase& c, std::ostream* os) {
  *os << c.name;
}

// Two screens side by side, the primary one first, and a third below the second.
const std::vector<TRect> kAreas{{0, 0, 1024, 768}, {1024, 0, 2624, 1200}, {1024, 1200, 2048, 1968}};

class AreaToOpenOnCases : public testing::TestWithParam<OpenOnCase> {};

TEST_P(AreaToOpenOnCases, IsTheAreaTheWindowCoversMost) {
  const OpenOnCase& c = GetParam();
  EXPECT_EQ(AreaToOpenOn(c.window, kAreas), c.area);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AreaToOpenOnCases,
    testing::Values(OpenOnCase{"wholly on the primary", {100, 100, 500, 400}, 0},
                    OpenOnCase{"wholly on the second", {1054, 338, 1474, 657}, 1},
                    OpenOnCase{"mostly on the primary", {372, 136, 1100, 881}, 0},
                    OpenOnCase{"mostly on the second", {900, 100, 1400, 400}, 1},
                    OpenOnCase{"mostly on the third", {1100, 1100, 1500, 1700}, 2},
                    OpenOnCase{"on none opens on the primary", {-900, -900, -500, -600}, 0},
                    OpenOnCase{"halves on two opens on the earlier", {924, 100, 1124, 300}, 0}));

TEST(AreaToOpenOn, ASingleAreaIsAlwaysTheOne) {
  EXPECT_EQ(AreaToOpenOn({5000, 5000, 5100, 5100}, {kArea}), 0u);
}

}  // namespace
