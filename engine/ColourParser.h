#pragma once

#include "engine/ColourValue.h"

#include <optional>
#include <string_view>

// Reads a colour typed by a person, in any of these forms, with spaces (blanks and tabs)
// allowed around the whole text:
//   #RRGGBB, RRGGBB   six hexadecimal digits, either case
//   #RGB              three hexadecimal digits, each doubled (#F80 is #FF8800)
//   rgb(r, g, b)      "rgb" in either case, spaces allowed inside the parentheses
//   r g b, r, g, b    three decimal numbers 0-255
// Between the three numbers (bare or inside rgb()) stands a comma with optional spaces around
// it, or spaces alone. Anything else, or a number above 255, gives nothing.
std::optional<ColourValue> ParseColour(std::string_view text);
