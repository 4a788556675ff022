#include "ColourText.h"

#include "HslHsv.h"

#include <array>
#include <cstdint>

namespace {

void AppendHexByte(std::string& text, std::uint8_t value) {
  constexpr std::array<char, 16> kDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                         '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  text += kDigits[value >> 4];
  text += kDigits[value & 0xF];
}

std::string FunctionText(const char* name, int first, int second, int third, const char* unit) {
  return std::string(name) + "(" + std::to_string(first) + ", " + std::to_string(second) + unit +
         ", " + std::to_string(third) + unit + ")";
}

}  // namespace

std::string HexText(ColourValue colour) {
  std::string text = "#";
  AppendHexByte(text, colour.Red());
  AppendHexByte(text, colour.Green());
  AppendHexByte(text, colour.Blue());
  return text;
}

std::string RgbText(ColourValue colour) {
  return FunctionText("rgb", colour.Red(), colour.Green(), colour.Blue(), "");
}

std::string HslText(ColourValue colour) {
  const WholeHsl hsl = HslOf(colour);
  return FunctionText("hsl", hsl.hue, hsl.saturation, hsl.lightness, "%");
}

std::string HsvText(ColourValue colour) {
  const WholeHsv hsv = HsvOf(colour);
  return FunctionText("hsv", hsv.hue, hsv.saturation, hsv.value, "%");
}
