#include "engine/CssColourText.h"

#include "engine/ColourPolar.h"
#include "engine/CssLab.h"
#include "engine/HueForms.h"
#include "engine/OkLab.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// The chroma below which a colour counts as a grey. A grey's chroma is rounding noise (up to
// 4e-8 in OKLab, whose matrices are published to ten digits, and 2e-13 in CSS Lab), while the
// least chroma of any other 8-bit colour is 0.00106 in OKLab (#FEFFFF) and 0.288 in CSS Lab
// (#040505): each threshold stands far from both, so that greys and only greys lose their hue.
constexpr double kOkLchGreyChroma = 1e-5;
constexpr double kLchGreyChroma = 1e-3;

long long PowerOfTen(int decimals) {
  long long power = 1;
  for (int i = 0; i < decimals; ++i) {
    power *= 10;
  }
  return power;
}

// A whole number of units of 10^-decimals, written with its decimal point.
std::string UnitsText(long long units, int decimals) {
  const long long scale = PowerOfTen(decimals);
  const long long magnitude = std::llabs(units);
  std::string text = units < 0 ? "-" : "";
  text += std::to_string(magnitude / scale);
  if (decimals > 0) {
    const std::string fraction = std::to_string(magnitude % scale);
    text += '.';
    text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
    text += fraction;
  }
  return text;
}

// Rounded to the nearest unit of the last decimal, so that a tiny negative is "0.00", not
// "-0.00".
std::string Fixed(double value, int decimals) {
  return UnitsText(std::llround(value * static_cast<double>(PowerOfTen(decimals))), decimals);
}

std::string Trimmed(std::string text) {
  if (text.find('.') == std::string::npos) {
    return text;
  }
  while (text.back() == '0') {
    text.pop_back();
  }
  if (text.back() == '.') {
    text.pop_back();
  }
  return text;
}

// A hue that rounds up to 360 is written as 0.
std::string HueText(std::optional<double> hue, int decimals = 2) {
  if (!hue) {
    return "none";
  }
  const long long turn = 360 * PowerOfTen(decimals);
  return UnitsText(std::llround(*hue * static_cast<double>(PowerOfTen(decimals))) % turn, decimals);
}

std::optional<double> HueOfPolar(const ChromaHue& polar, double greyChroma) {
  return polar.chroma < greyChroma ? std::nullopt : std::optional<double>(polar.hue);
}

std::string Function(const char* name, const std::string& first, const std::string& second,
                     const std::string& third) {
  return std::string(name) + "(" + first + " " + second + " " + third + ")";
}

// Lightness in percent and hue to `decimals`, chroma to two more.
std::string OkLchTo(ColourValue colour, int decimals) {
  const OkLab lab = OkLabOf(colour);
  const ChromaHue polar = ChromaHueOf({lab.a, lab.b});
  return Function("oklch", Fixed(100.0 * lab.lightness, decimals) + "%",
                  Fixed(polar.chroma, decimals + 2),
                  HueText(HueOfPolar(polar, kOkLchGreyChroma), decimals));
}

}  // namespace

std::string OkLchText(ColourValue colour) {
  return OkLchTo(colour, 2);
}

std::string ExactOkLchText(ColourValue colour) {
  return OkLchTo(colour, 3);
}

std::string OkLabText(ColourValue colour) {
  const OkLab lab = OkLabOf(colour);
  return Function("oklab", Fixed(100.0 * lab.lightness, 2) + "%", Fixed(lab.a, 4), Fixed(lab.b, 4));
}

std::string LabText(ColourValue colour) {
  const CssLab lab = CssLabOf(colour);
  return Function("lab", Fixed(lab.lightness, 2), Fixed(lab.a, 2), Fixed(lab.b, 2));
}

std::string LchText(ColourValue colour) {
  const CssLab lab = CssLabOf(colour);
  const ChromaHue polar = ChromaHueOf({lab.a, lab.b});
  return Function("lch", Fixed(lab.lightness, 2), Fixed(polar.chroma, 2),
                  HueText(HueOfPolar(polar, kLchGreyChroma)));
}

std::string HwbText(ColourValue colour) {
  const Hwb hwb = HwbOf(colour);
  return Function("hwb", Trimmed(HueText(hwb.hue)), Trimmed(Fixed(100.0 * hwb.whiteness, 2)) + "%",
                  Trimmed(Fixed(100.0 * hwb.blackness, 2)) + "%");
}
