#include "engine/CieLab.h"

#include "engine/SrgbTransfer.h"
#include "engine/SrgbXyz.h"

#include <cmath>

namespace {

// Each row of the matrix sums to the D65 white's X, Y or Z.
constexpr double RowSum(int row) {
  return kLinearSrgbToXyzD65[row][0] + kLinearSrgbToXyzD65[row][1] + kLinearSrgbToXyzD65[row][2];
}

// CIE's cube root with its linear part near black: (6/29)^3 is where the two meet.
double LabCurve(double t) {
  constexpr double kJoin = 216.0 / 24389.0;
  constexpr double kSlope = 24389.0 / 27.0 / 116.0;
  return t > kJoin ? std::cbrt(t) : kSlope * t + 16.0 / 116.0;
}

// X, Y or Z of a linear colour, relative to the white's.
double RelativeTristimulus(int row, double red, double green, double blue) {
  return (kLinearSrgbToXyzD65[row][0] * red + kLinearSrgbToXyzD65[row][1] * green +
          kLinearSrgbToXyzD65[row][2] * blue) /
         RowSum(row);
}

}  // namespace

CieLab CieLabOf(ColourValue colour) {
  const double red = LinearFromSrgb(colour.Red());
  const double green = LinearFromSrgb(colour.Green());
  const double blue = LinearFromSrgb(colour.Blue());
  const double fx = LabCurve(RelativeTristimulus(0, red, green, blue));
  const double fy = LabCurve(RelativeTristimulus(1, red, green, blue));
  const double fz = LabCurve(RelativeTristimulus(2, red, green, blue));
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}
