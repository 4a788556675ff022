#include "engine/OkLab.h"

#include "engine/SrgbTransfer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct OkLabCase {
  std::string what;
  double x;
  double y;
  double z;
  OkLab lab;
};

void PrintTo(const OkLabCase& c, std::ostream* out) {
  *out << c.what << ": XYZ (" << c.x << ", " << c.y << ", " << c.z << ") should be OKLab ("
       << c.lab.lightness << ", " << c.lab.a << ", " << c.lab.b << ")";
}

class OkLabFromXyzTable : public testing::TestWithParam<OkLabCase> {};

// Ottosson's own test pairs, published to three decimals.
TEST_P(OkLabFromXyzTable, MatchesThePublishedPairs) {
  const OkLabCase& c = GetParam();
  const OkLab lab = OkLabFromXyz(c.x, c.y, c.z);
  EXPECT_NEAR(lab.lightness, c.lab.lightness, 0.5e-3);
  EXPECT_NEAR(lab.a, c.lab.a, 0.5e-3);
  EXPECT_NEAR(lab.b, c.lab.b, 0.5e-3);
}

INSTANTIATE_TEST_SUITE_P(Ottosson, OkLabFromXyzTable,
                         testing::ValuesIn(std::vector<OkLabCase>{
                             {"D65 white", 0.950, 1.000, 1.089, {1.000, 0.000, 0.000}},
                             {"X", 1.000, 0.000, 0.000, {0.450, 1.236, -0.019}},
                             {"Y", 0.000, 1.000, 0.000, {0.922, -0.671, 0.263}},
                             {"Z", 0.000, 0.000, 1.000, {0.153, -1.415, -0.449}},
                         }));

struct SrgbCase {
  std::string what;
  int red;
  int green;
  int blue;
  OkLab lab;
};

void PrintTo(const SrgbCase& c, std::ostream* out) {
  *out << c.what << ": (" << c.red << ", " << c.green << ", " << c.blue << ") should be OKLab ("
       << c.lab.lightness << ", " << c.lab.a << ", " << c.lab.b << ")";
}

class OkLabOfSrgbTable : public testing::TestWithParam<SrgbCase> {};

// The sRGB primaries and white as CSS Color 4 and Ottosson's reference code give them, to six
// decimals.
TEST_P(OkLabOfSrgbTable, MatchesThePublishedValues) {
  const SrgbCase& c = GetParam();
  const OkLab lab = OkLabOf(ColourValue::FromChannels(c.red, c.green, c.blue));
  EXPECT_NEAR(lab.lightness, c.lab.lightness, 0.5e-6);
  EXPECT_NEAR(lab.a, c.lab.a, 0.5e-6);
  EXPECT_NEAR(lab.b, c.lab.b, 0.5e-6);
}

INSTANTIATE_TEST_SUITE_P(Primaries, OkLabOfSrgbTable,
                         testing::ValuesIn(std::vector<SrgbCase>{
                             {"red", 255, 0, 0, {0.627955, 0.224863, 0.125846}},
                             {"green", 0, 255, 0, {0.866440, -0.233888, 0.179498}},
                             {"blue", 0, 0, 255, {0.452014, -0.032457, -0.311528}},
                             {"white", 255, 255, 255, {1.000000, 0.000000, 0.000000}},
                             {"black", 0, 0, 0, {0.000000, 0.000000, 0.000000}},
                         }));

TEST(OkLab, EveryGreyIsNeutralAndLighterThanTheOneBefore) {
  double previous = -1.0;
  for (int v = 0; v < 256; ++v) {
    const OkLab lab = OkLabOf(ColourValue::FromChannels(v, v, v));
    EXPECT_NEAR(lab.a, 0.0, 1e-6) << "grey " << v;
    EXPECT_NEAR(lab.b, 0.0, 1e-6) << "grey " << v;
    EXPECT_GT(lab.lightness, previous) << "grey " << v;
    previous = lab.lightness;
  }
}

// The inverse brings every 8-bit colour's linear light back, on a lattice through the cube. The
// published matrices, to ten decimals, are inverses to about 1e-7: far below the 3e-4 that the
// smallest step of an 8-bit channel moves linear light.
TEST(OkLab, TheInverseReturnsTheLinearLight) {
  for (int red = 0; red < 256; red += 5) {
    for (int green = 0; green < 256; green += 3) {
      for (int blue = 0; blue < 256; blue += 7) {
        const LinearRgb linear{LinearFromSrgb(static_cast<std::uint8_t>(red)),
                               LinearFromSrgb(static_cast<std::uint8_t>(green)),
                               LinearFromSrgb(static_cast<std::uint8_t>(blue))};
        const LinearRgb back = LinearSrgbFromOkLab(OkLabFromLinearSrgb(linear));
        ASSERT_NEAR(back.red, linear.red, 1e-6) << red << " " << green << " " << blue;
        ASSERT_NEAR(back.green, linear.green, 1e-6) << red << " " << green << " " << blue;
        ASSERT_NEAR(back.blue, linear.blue, 1e-6) << red << " " << green << " " << blue;
      }
    }
  }
}

TEST(OkLab, DeltaEOkIsTheEuclideanDistance) {
  EXPECT_DOUBLE_EQ(DeltaEOk({0.5, 0.1, -0.1}, {0.5, 0.1, -0.1}), 0.0);
  EXPECT_DOUBLE_EQ(DeltaEOk({0.0, 0.0, 0.0}, {0.3, 0.4, 1.2}), 1.3);
  EXPECT_DOUBLE_EQ(DeltaEOk({0.3, 0.4, 1.2}, {0.0, 0.0, 0.0}), 1.3);
}

}  // namespace
