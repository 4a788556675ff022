#include "toolkit/qt/DevicePixels.h"

#include <cmath>

namespace {

// Far above the rounding error of a position divided by the scale, far below a real fraction
// of a device pixel.
constexpr double kDivisionTolerance = 1.0 / 1024;

}  // namespace

int LogicalPixelOf(int device, double scale) {
  return static_cast<int>(std::ceil((device + 0.5) / scale)) - 1;
}

int DevicePixelUnder(double position, double scale) {
  return static_cast<int>(std::floor(position * scale + kDivisionTolerance));
}
