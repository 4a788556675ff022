#include "engine/ShadeArithmetic.h"

#include "engine/MulDiv.h"
#include "engine/SystemColours.h"

namespace {

// M(v, p): v * p / 100 rounded half up; v and p in 0..255, so never -1.
std::int32_t Scale(std::uint8_t value, std::uint8_t percent) {
  return MulDiv(value, percent, 100);
}

std::int32_t TowardWhite(std::uint8_t value, std::uint8_t percent) {
  return value + Scale(static_cast<std::uint8_t>(255 - value), percent);
}

std::int32_t TowardBlack(std::uint8_t value, std::uint8_t percent) {
  return value - Scale(value, percent);
}

}  // namespace

ColourValue LightenColor(ColourValue colour, std::uint8_t percent) {
  const ColourValue c = ResolveColour(colour);
  return ColourValue::FromChannels(TowardWhite(c.Red(), percent), TowardWhite(c.Green(), percent),
                                   TowardWhite(c.Blue(), percent));
}

ColourValue DarkenColor(ColourValue colour, std::uint8_t percent) {
  const ColourValue c = ResolveColour(colour);
  return ColourValue::FromChannels(TowardBlack(c.Red(), percent), TowardBlack(c.Green(), percent),
                                   TowardBlack(c.Blue(), percent));
}
