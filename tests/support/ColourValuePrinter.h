#pragma once

#include "engine/ColourValue.h"

#include <iomanip>
#include <ostream>

// Lets GoogleTest show a colour as its channels instead of raw bytes.
inline void PrintTo(ColourValue colour, std::ostream* out) {
  if (colour.IsSystemColour()) {
    *out << "system colour " << static_cast<int>(colour.SystemIndex()) << " (0x" << std::hex
         << std::uppercase << colour.Raw() << std::dec << ")";
    return;
  }
  *out << "(" << static_cast<int>(colour.Red()) << ", " << static_cast<int>(colour.Green()) << ", "
       << static_cast<int>(colour.Blue()) << ")";
}
