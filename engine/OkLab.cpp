#include "engine/OkLab.h"

#include "engine/SrgbTransfer.h"

#include <cmath>

namespace {

using Matrix = double[3][3];

// Ottosson's matrices, as he publishes them: linear sRGB and XYZ to cone responses (LMS), the
// cube-rooted responses to OKLab, and the inverses of the first and last.
constexpr Matrix kLinearSrgbToLms = {
    {0.4122214708, 0.5363325363, 0.0514459929},
    {0.2119034982, 0.6806995451, 0.1073969566},
    {0.0883024619, 0.2817188376, 0.6299787005},
};
constexpr Matrix kXyzToLms = {
    {0.8189330101, 0.3618667424, -0.1288597137},
    {0.0329845436, 0.9293118715, 0.0361456387},
    {0.0482003018, 0.2643662691, 0.6338517070},
};
constexpr Matrix kLmsToOkLab = {
    {0.2104542553, 0.7936177850, -0.0040720468},
    {1.9779984951, -2.4285922050, 0.4505937099},
    {0.0259040371, 0.7827717662, -0.8086757660},
};
constexpr Matrix kOkLabToLms = {
    {1.0, 0.3963377774, 0.2158037573},
    {1.0, -0.1055613458, -0.0638541728},
    {1.0, -0.0894841775, -1.2914855480},
};
constexpr Matrix kLmsToLinearSrgb = {
    {4.0767416621, -3.3077115913, 0.2309699292},
    {-1.2684380046, 2.6097574011, -0.3413193965},
    {-0.0041960863, -0.7034186147, 1.7076147010},
};

struct Triple {
  double first;
  double second;
  double third;
};

Triple Apply(const Matrix& m, const Triple& v) {
  return {m[0][0] * v.first + m[0][1] * v.second + m[0][2] * v.third,
          m[1][0] * v.first + m[1][1] * v.second + m[1][2] * v.third,
          m[2][0] * v.first + m[2][1] * v.second + m[2][2] * v.third};
}

ConeRoots ConeRootsOfLms(const Triple& lms) {
  return {std::cbrt(lms.first), std::cbrt(lms.second), std::cbrt(lms.third)};
}

}  // namespace

OkLab OkLabOf(ColourValue colour) {
  return OkLabFromLinearSrgb({LinearFromSrgb(colour.Red()), LinearFromSrgb(colour.Green()),
                              LinearFromSrgb(colour.Blue())});
}

OkLab OkLabFromLinearSrgb(const LinearRgb& linear) {
  return OkLabFromConeRoots(ConeRootsOfLinearSrgb(linear));
}

OkLab OkLabFromXyz(double x, double y, double z) {
  return OkLabFromConeRoots(ConeRootsOfLms(Apply(kXyzToLms, {x, y, z})));
}

ConeResponses ConeResponsesOf(const LinearRgb& linear) {
  const Triple lms = Apply(kLinearSrgbToLms, {linear.red, linear.green, linear.blue});
  return {lms.first, lms.second, lms.third};
}

ConeRoots ConeRootsOfLinearSrgb(const LinearRgb& linear) {
  const ConeResponses cones = ConeResponsesOf(linear);
  return ConeRootsOfLms({cones.l, cones.m, cones.s});
}

OkLab OkLabFromConeRoots(const ConeRoots& roots) {
  const Triple lab = Apply(kLmsToOkLab, {roots.l, roots.m, roots.s});
  return {lab.first, lab.second, lab.third};
}

LinearRgb LinearSrgbFromOkLab(const OkLab& lab) {
  const Triple root = Apply(kOkLabToLms, {lab.lightness, lab.a, lab.b});
  const Triple rgb = Apply(kLmsToLinearSrgb, {root.first * root.first * root.first,
                                              root.second * root.second * root.second,
                                              root.third * root.third * root.third});
  return {rgb.first, rgb.second, rgb.third};
}

double DeltaEOk(const OkLab& first, const OkLab& second) {
  return std::hypot(first.lightness - second.lightness, first.a - second.a, first.b - second.b);
}
