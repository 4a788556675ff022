#pragma once

#include "toolkit/graphics/Colour.h"

enum TPenStyle { psSolid, psDash };

// pmNotXor makes every covered pixel NOT(pen XOR pixel), bitwise on the colour value, so
// drawing the same line twice restores what was under it.
enum TPenMode { pmCopy, pmNotXor };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
};
