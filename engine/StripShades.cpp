#include "engine/StripShades.h"

#include "engine/ShadeArithmetic.h"
#include "engine/SystemColours.h"

#include <cstddef>

ShadeList StripShades(ColourValue picked, std::int32_t start, int rowCount) {
  ShadeList list{ResolveColour(picked), {}};
  if (rowCount <= 0) {
    return list;
  }
  list.rows.reserve(static_cast<std::size_t>(rowCount));
  // Only the low 8 bits of start + i count, so they are added in 8 bits and never overflow.
  auto percent = static_cast<std::uint8_t>(start);
  for (int i = 0; i < rowCount; ++i) {
    list.rows.push_back(
        {percent, LightenColor(list.picked, percent), DarkenColor(list.picked, percent)});
    ++percent;
  }
  return list;
}
