#include "engine/CieLab.h"

#include "engine/SrgbTransfer.h"

#include <cmath>

namespace {

// Linear sRGB to CIE XYZ, derived exactly from the sRGB primaries and the D65 chromaticity;
// each row sums to that white's X, Y or Z.
constexpr double kToXyz[3][3] = {
    {506752.0 / 1228815.0, 87881.0 / 245763.0, 12673.0 / 70218.0},
    {87098.0 / 409605.0, 175762.0 / 245763.0, 12673.0 / 175545.0},
    {7918.0 / 409605.0, 87881.0 / 737289.0, 1001167.0 / 1053270.0},
};

constexpr double RowSum(int row) {
  return kToXyz[row][0] + kToXyz[row][1] + kToXyz[row][2];
}

// CIE's cube root with its linear part near black: (6/29)^3 is where the two meet.
double LabCurve(double t) {
  constexpr double kJoin = 216.0 / 24389.0;
  constexpr double kSlope = 24389.0 / 27.0 / 116.0;
  return t > kJoin ? std::cbrt(t) : kSlope * t + 16.0 / 116.0;
}

// X, Y or Z of a linear colour, relative to the white's.
double RelativeTristimulus(int row, double red, double green, double blue) {
  return (kToXyz[row][0] * red + kToXyz[row][1] * green + kToXyz[row][2] * blue) / RowSum(row);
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
