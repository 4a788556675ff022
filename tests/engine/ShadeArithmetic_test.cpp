#include "engine/ShadeArithmetic.h"

#include "engine/SystemColours.h"
#include "tests/support/ColourValuePrinter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Shade { Lighten, Darken };

struct ShadeCase {
  std::string what;
  Shade shade;
  ColourValue colour;
  int percent;
  ColourValue expected;
  // Resolve system colours through a lookup that answers (index, 2 * index, 100).
  bool installedLookup = false;
};

void PrintTo(const ShadeCase& c, std::ostream* out) {
  *out << c.what << ": " << (c.shade == Shade::Lighten ? "LightenColor(" : "DarkenColor(");
  PrintTo(c.colour, out);
  *out << ", " << c.percent << ") should give ";
  PrintTo(c.expected, out);
  if (c.installedLookup) {
    *out << " with the test's system colour lookup";
  }
}

ColourValue Rgb(int red, int green, int blue) {
  return ColourValue::FromChannels(red, green, blue);
}

std::vector<ShadeCase> WorkedValues() {
  return {
      {"worked", Shade::Darken, Rgb(200, 100, 50), 10, Rgb(180, 90, 45)},
      {"worked", Shade::Lighten, Rgb(200, 100, 50), 10, Rgb(206, 116, 71)},
      {"worked", Shade::Darken, Rgb(5, 4, 255), 10, Rgb(4, 4, 229)},
      {"worked", Shade::Lighten, Rgb(250, 251, 0), 10, Rgb(251, 251, 26)},
      {"worked", Shade::Darken, Rgb(255, 128, 1), 50, Rgb(127, 64, 0)},
      {"worked", Shade::Lighten, Rgb(255, 128, 1), 50, Rgb(255, 192, 128)},
      {"worked", Shade::Darken, Rgb(200, 100, 50), 100, Rgb(0, 0, 0)},
      {"worked", Shade::Lighten, Rgb(200, 100, 50), 100, Rgb(255, 255, 255)},
      {"wraps above 100 %: 255 darkened at 200 % is 1", Shade::Darken, Rgb(255, 0, 10), 200,
       Rgb(1, 0, 246)},
      {"wraps above 100 %: 0 lightened at 200 % is 254", Shade::Lighten, Rgb(0, 255, 10), 200,
       Rgb(254, 255, 244)},
      {"wraps at 255 %", Shade::Lighten, Rgb(0, 128, 254), 255, Rgb(138, 196, 1)},
      {"wraps at 255 %", Shade::Darken, Rgb(255, 128, 1), 255, Rgb(117, 58, 254)},
      {"rounding: M(5, 10) = 1, M(4, 10) = 0, M(1, 10) = 0", Shade::Darken, Rgb(5, 4, 1), 10,
       Rgb(4, 4, 1)},
      {"rounding: M(1, 50) = 1, a half rounds up", Shade::Darken, Rgb(1, 1, 1), 50, Rgb(0, 0, 0)},
      {"rounding: M(1, 50) = 1 toward white", Shade::Lighten, Rgb(254, 254, 254), 50,
       Rgb(255, 255, 255)},
  };
}

std::vector<ShadeCase> SystemColourCases() {
  return {
      {"system colour resolved first", Shade::Darken, clBtnFace, 0, DefaultSystemColour(15)},
      {"system colour resolved first", Shade::Lighten, clBtnFace, 0, DefaultSystemColour(15)},
      {"invalid colour resolves as system colour 255", Shade::Darken, clInvalidColour, 0,
       DefaultSystemColour(255)},
      {"invalid colour resolves as system colour 255 (black)", Shade::Lighten, clInvalidColour, 10,
       Rgb(26, 26, 26)},
      {"installed lookup", Shade::Darken, clBtnFace, 0, Rgb(15, 30, 100), true},
      {"installed lookup", Shade::Lighten, clBtnFace, 10, Rgb(39, 53, 116), true},
      {"installed lookup", Shade::Darken, clInvalidColour, 50, Rgb(127, 127, 50), true},
      {"installed lookup leaves plain colours alone", Shade::Darken, Rgb(15, 0, 0), 0,
       Rgb(15, 0, 0), true},
  };
}

std::vector<ShadeCase> ZeroPercentKeepsEveryChannel() {
  std::vector<ShadeCase> cases;
  for (int v = 0; v <= 255; ++v) {
    const ColourValue colour = Rgb(v, (v + 85) % 256, (v + 170) % 256);
    cases.push_back({"0 % changes nothing", Shade::Lighten, colour, 0, colour});
    cases.push_back({"0 % changes nothing", Shade::Darken, colour, 0, colour});
  }
  return cases;
}

std::vector<ShadeCase> WhiteAndBlackAreFixed() {
  std::vector<ShadeCase> cases;
  for (int p = 0; p <= 255; ++p) {
    cases.push_back({"white stays white", Shade::Lighten, clWhite, p, clWhite});
    cases.push_back({"black stays black", Shade::Darken, clBlack, p, clBlack});
  }
  return cases;
}

class ShadeArithmeticTable : public testing::TestWithParam<ShadeCase> {
protected:
  void SetUp() override {
    if (GetParam().installedLookup) {
      InstallSystemColourLookup(
          [](std::uint8_t index) { return ColourValue::FromChannels(index, 2 * index, 100); });
    }
  }
  void TearDown() override { InstallSystemColourLookup({}); }
};

TEST_P(ShadeArithmeticTable, GivesTheExpectedShade) {
  const ShadeCase& c = GetParam();
  const auto percent = static_cast<std::uint8_t>(c.percent);
  const ColourValue actual =
      c.shade == Shade::Lighten ? LightenColor(c.colour, percent) : DarkenColor(c.colour, percent);
  EXPECT_EQ(actual, c.expected);
}

std::string CaseName(const testing::TestParamInfo<ShadeCase>& info) {
  return std::to_string(info.index) +
         (info.param.shade == Shade::Lighten ? "_Lighten_" : "_Darken_") +
         std::to_string(info.param.percent);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, ShadeArithmeticTable, testing::ValuesIn(WorkedValues()),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(SystemColours, ShadeArithmeticTable,
                         testing::ValuesIn(SystemColourCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(ZeroPercent, ShadeArithmeticTable,
                         testing::ValuesIn(ZeroPercentKeepsEveryChannel()), CaseName);
INSTANTIATE_TEST_SUITE_P(FixedPoints, ShadeArithmeticTable,
                         testing::ValuesIn(WhiteAndBlackAreFixed()), CaseName);

}  // namespace
