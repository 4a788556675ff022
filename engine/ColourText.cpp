#include "engine/ColourText.h"

#include "engine/HexDigits.h"
#include "engine/HslHsv.h"

#include <cstdint>

namespace {

std::string FunctionText(const char* name, int first, int second, int third, const char* unit) {
  return std::string(name) + "(" + std::to_string(first) + ", " + std::to_string(second) + unit +
         ", " + std::to_string(third) + unit + ")";
}

}  // namespace

std::string HexText(ColourValue colour) {
  std::string text = "#";
  AppendHexDigits(text, colour.Red(), 2);
  AppendHexDigits(text, colour.Green(), 2);
  AppendHexDigits(text, colour.Blue(), 2);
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
