#include "engine/RgbToSrgb.h"

#include "engine/SrgbTransfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Matrix = RgbToSrgb::Matrix;

RgbToSrgb::Curves SrgbCurves() {
  RgbToSrgb::Curves curves{};
  for (auto& curve : curves) {
    for (std::size_t value = 0; value < 256; ++value) {
      curve[value] = LinearFromSrgb(static_cast<std::uint8_t>(value));
    }
  }
  return curves;
}

RgbToSrgb::Curves GammaCurves(double gamma) {
  RgbToSrgb::Curves curves{};
  for (auto& curve : curves) {
    for (std::size_t value = 0; value < 256; ++value) {
      curve[value] = std::pow(static_cast<double>(value) / 255.0, gamma);
    }
  }
  return curves;
}

Matrix Times(const Matrix& a, const Matrix& b) {
  Matrix out{};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      for (std::size_t k = 0; k < 3; ++k) {
        out[row][column] += a[row][k] * b[k][column];
      }
    }
  }
  return out;
}

// CIE XYZ (D65) to linear sRGB (IEC 61966-2-1), and linear Display P3 (SMPTE EG 432-1) and Adobe
// RGB (1998) to XYZ, as published.
constexpr Matrix kXyzToSrgb = {
    {{3.2406, -1.5372, -0.4986}, {-0.9689, 1.8758, 0.0415}, {0.0557, -0.2040, 1.0570}}};
constexpr Matrix kDisplayP3ToXyz = {{{0.4865709, 0.2656677, 0.1982173},
                                     {0.2289746, 0.6917385, 0.0792869},
                                     {0.0000000, 0.0451134, 1.0439444}}};
constexpr Matrix kAdobeRgbToXyz = {
    {{0.57667, 0.18556, 0.18823}, {0.29734, 0.62736, 0.07529}, {0.02703, 0.07069, 0.99134}}};
constexpr Matrix kIdentity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

struct SpaceCase {
  const char* name;
  RgbToSrgb::Curves curves;
  Matrix toSrgb;
};

void PrintTo(const SpaceCase& c, std::ostream* os) {
  *os << c.name;
}

class RgbToSrgbTest : public testing::TestWithParam<SpaceCase> {};

// Every colour of the cube, a row of 4096 at a time, against the double-precision reference.
TEST_P(RgbToSrgbTest, RowsMatchTheReferenceOnTheWholeCube) {
  const RgbToSrgb conversion(GetParam().curves, GetParam().toSrgb);
  std::vector<std::uint8_t> row(3 * 4096);
  int worst = 0;
  for (int red = 0; red < 256; ++red) {
    for (std::size_t greenSixteenth = 0; greenSixteenth < 16; ++greenSixteenth) {
      for (std::size_t i = 0; i < 4096; ++i) {
        row[3 * i] = static_cast<std::uint8_t>(i % 256);                            // blue
        row[3 * i + 1] = static_cast<std::uint8_t>(greenSixteenth * 16 + i / 256);  // green
        row[3 * i + 2] = static_cast<std::uint8_t>(red);
      }
      const std::vector<std::uint8_t> original = row;
      conversion.ConvertBgrRow(row.data(), 4096);
      for (std::size_t i = 0; i < 4096; ++i) {
        const RgbToSrgb::Colour want =
            conversion.Reference({original[3 * i + 2], original[3 * i + 1], original[3 * i]});
        for (std::size_t channel = 0; channel < 3; ++channel) {
          worst = std::max(worst, std::abs(row[3 * i + 2 - channel] - want[channel]));
        }
      }
    }
  }
  EXPECT_LE(worst, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Spaces, RgbToSrgbTest,
    testing::Values(SpaceCase{"DisplayP3", SrgbCurves(), Times(kXyzToSrgb, kDisplayP3ToXyz)},
                    SpaceCase{"AdobeRgb", GammaCurves(563.0 / 256.0),
                              Times(kXyzToSrgb, kAdobeRgbToXyz)}),
    [](const testing::TestParamInfo<SpaceCase>& param) { return std::string(param.param.name); });

// sRGB to itself gives every colour back unchanged, however fine the steps.
TEST(RgbToSrgbIdentityTest, SrgbComesBackExactly) {
  const RgbToSrgb conversion(SrgbCurves(), kIdentity);
  std::vector<std::uint8_t> row(3 * 256 * 256);
  for (int blue = 0; blue < 256; ++blue) {
    for (std::size_t i = 0; i < 256 * 256; ++i) {
      row[3 * i] = static_cast<std::uint8_t>(blue);
      row[3 * i + 1] = static_cast<std::uint8_t>(i % 256);
      row[3 * i + 2] = static_cast<std::uint8_t>(i / 256);
    }
    const std::vector<std::uint8_t> original = row;
    conversion.ConvertBgrRow(row.data(), 256 * 256);
    ASSERT_EQ(row, original) << "blue " << blue;
  }
}

// Display P3 shares sRGB's white, so greys stay; its primaries lie outside sRGB and clip.
TEST(RgbToSrgbValuesTest, DisplayP3GreysStayAndPrimariesClip) {
  const RgbToSrgb conversion(SrgbCurves(), Times(kXyzToSrgb, kDisplayP3ToXyz));
  struct Case {
    RgbToSrgb::Colour p3;
    RgbToSrgb::Colour srgb;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{255, 255, 255}, {255, 255, 255}},
      {{128, 128, 128}, {128, 128, 128}},
      {{255, 0, 0}, {255, 0, 0}},
      {{0, 255, 0}, {0, 255, 0}},
      {{0, 0, 255}, {0, 0, 255}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> pixel = {c.p3[2], c.p3[1], c.p3[0]};
    conversion.ConvertBgrRow(pixel.data(), 1);
    EXPECT_EQ(pixel, (std::vector<std::uint8_t>{c.srgb[2], c.srgb[1], c.srgb[0]}))
        << int{c.p3[0]} << "," << int{c.p3[1]} << "," << int{c.p3[2]};
  }
}

}  // namespace
