#include "engine/DisplayP3.h"

#include "engine/ColourMatrix.h"
#include "engine/SrgbTransfer.h"
#include "engine/SrgbXyz.h"

namespace {

// CSS Color 4's rational matrix, from the P3 primaries and the D65 chromaticity.
constexpr Matrix3 kLinearP3ToXyzD65 = {
    {608311.0 / 1250200.0, 189793.0 / 714400.0, 198249.0 / 1000160.0},
    {35783.0 / 156275.0, 247089.0 / 357200.0, 198249.0 / 2500400.0},
    {0.0, 32229.0 / 714400.0, 5220557.0 / 5000800.0},
};

}  // namespace

LinearRgb LinearSrgbFromDisplayP3(double red, double green, double blue) {
  const Vector3 xyz = Apply(
      kLinearP3ToXyzD65,
      {ExtendedLinearFromSrgb(red), ExtendedLinearFromSrgb(green), ExtendedLinearFromSrgb(blue)});
  const Vector3 rgb = Apply(kXyzD65ToLinearSrgb, xyz);
  return {rgb.first, rgb.second, rgb.third};
}
