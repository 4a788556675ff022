#pragma once

#include "engine/ColourValue.h"

#include <span>
#include <string_view>

struct CssNamedColour {
  std::string_view name;
  ColourValue colour;
};

// The 148 named colours of CSS Color 4 in alphabetical order, both spellings included where
// CSS has two names for one colour (aqua and cyan, fuchsia and magenta, seven
// gray/grey pairs): 139 distinct colours.
std::span<const CssNamedColour> CssNamedColours();
