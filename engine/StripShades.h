#pragma once

#include "engine/ColourValue.h"

#include <cstdint>
#include <vector>

// One row of the two shade strips: the percentage it is drawn at and its two shades.
struct ShadeRow {
  std::uint8_t percent = 0;
  ColourValue lighter;
  ColourValue darker;
};

// The shades of the picked colour (system colours resolved) as its strips show them, top
// row first.
struct ShadeList {
  ColourValue picked;
  std::vector<ShadeRow> rows;
};

// The strips' rows for the percentages typed as `start` and counted on for `rowCount` rows:
// row i is drawn at (start + i) mod 256, the percentage the shade arithmetic takes, so a range
// that passes 255 goes on at 0 and a negative start counts from 256 (-1 is 255). No rows when
// rowCount <= 0. The caller bounds rowCount, as the strips bound their height.
ShadeList StripShades(ColourValue picked, std::int32_t start, int rowCount);
