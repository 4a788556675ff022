#include "engine/CssLab.h"

#include "engine/ColourMatrix.h"
#include "engine/SrgbTransfer.h"
#include "engine/SrgbXyz.h"

#include <cmath>

namespace {

constexpr Matrix3 kD65ToD50 = {
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
};
constexpr Matrix3 kD50ToD65 = {
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
};

// The D50 white from its chromaticity (x 0.3457, y 0.3585), as CSS Color 4 takes it.
constexpr Vector3 kD50White = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// CIE's cube root and its linear part near black, which meet at (6/29)^3.
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;

double LabCurve(double t) {
  return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
}

double InverseLabCurve(double f) {
  const double cube = f * f * f;
  return cube > kEpsilon ? cube : (116.0 * f - 16.0) / kKappa;
}

}  // namespace

CssLab CssLabOf(ColourValue colour) {
  return CssLabFromLinearSrgb({LinearFromSrgb(colour.Red()), LinearFromSrgb(colour.Green()),
                               LinearFromSrgb(colour.Blue())});
}

CssLab CssLabFromLinearSrgb(const LinearRgb& linear) {
  const Vector3 xyz =
      Apply(kD65ToD50, Apply(kLinearSrgbToXyzD65, {linear.red, linear.green, linear.blue}));
  const double fx = LabCurve(xyz.first / kD50White.first);
  const double fy = LabCurve(xyz.second / kD50White.second);
  const double fz = LabCurve(xyz.third / kD50White.third);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

LinearRgb LinearSrgbFromCssLab(const CssLab& lab) {
  const double fy = (lab.lightness + 16.0) / 116.0;
  const double fx = fy + lab.a / 500.0;
  const double fz = fy - lab.b / 200.0;
  // Lightness decides Y on its own, as CSS Color 4 computes it: above kappa * epsilon by the
  // cube, below by the straight line.
  const double y = lab.lightness > kKappa * kEpsilon ? fy * fy * fy : lab.lightness / kKappa;
  const Vector3 xyzD50 = {InverseLabCurve(fx) * kD50White.first, y * kD50White.second,
                          InverseLabCurve(fz) * kD50White.third};
  const Vector3 rgb = Apply(kXyzD65ToLinearSrgb, Apply(kD50ToD65, xyzD50));
  return {rgb.first, rgb.second, rgb.third};
}
