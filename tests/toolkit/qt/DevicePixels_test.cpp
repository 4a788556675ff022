#include "toolkit/qt/DevicePixels.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct ScaleCase {
  double scale;
  // How many device pixels logical pixels 0, 1, 2, ... take, repeating.
  std::vector<int> runs;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << "scale " << c.scale;
}

class DevicePixelsTest : public testing::TestWithParam<ScaleCase> {};

// Each device pixel shows the logical pixel under its centre, the left one on a tie: at 1.5
// that gives blocks of 2 and 1, at 1.25 blocks of 1, 2, 1 and 1.
TEST_P(DevicePixelsTest, LogicalPixelsTakeTheirNearestDevicePixelsInRuns) {
  const ScaleCase& c = GetParam();
  int device = 0;
  for (int logical = 0; logical < 400; ++logical) {
    const int run = c.runs[static_cast<std::size_t>(logical) % c.runs.size()];
    for (int i = 0; i < run; ++i, ++device) {
      ASSERT_EQ(LogicalPixelOf(device, c.scale), logical) << "device pixel " << device;
    }
  }
}

// A window system reports whole device pixels; the program gets them divided by the scale.
TEST_P(DevicePixelsTest, APositionDividedFromADevicePixelGivesThatDevicePixelBack) {
  const double scale = GetParam().scale;
  for (int device = -50; device < 5000; ++device) {
    ASSERT_EQ(DevicePixelUnder(device / scale, scale), device) << "device pixel " << device;
    ASSERT_EQ(DevicePixelUnder(device * (1 / scale), scale), device) << "device pixel " << device;
  }
  // A position inside a device pixel is in that pixel.
  EXPECT_EQ(DevicePixelUnder(100.5 / scale, scale), 100);
  EXPECT_EQ(DevicePixelUnder(100.9 / scale, scale), 100);
}

const ScaleCase kScales[] = {
    {1.0, {1}}, {1.25, {1, 2, 1, 1}}, {1.5, {2, 1}}, {1.75, {2, 2, 1, 2}}, {2.0, {2}}, {3.0, {3}},
};

INSTANTIATE_TEST_SUITE_P(Scales, DevicePixelsTest, testing::ValuesIn(kScales));

}  // namespace
