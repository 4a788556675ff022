#pragma once

// Linear changes of colour space: a 3 x 3 matrix applied to a column of three.
struct Vector3 {
  double first = 0;
  double second = 0;
  double third = 0;
};

using Matrix3 = double[3][3];

constexpr Vector3 Apply(const Matrix3& m, const Vector3& v) {
  return {m[0][0] * v.first + m[0][1] * v.second + m[0][2] * v.third,
          m[1][0] * v.first + m[1][1] * v.second + m[1][2] * v.third,
          m[2][0] * v.first + m[2][1] * v.second + m[2][2] * v.third};
}
