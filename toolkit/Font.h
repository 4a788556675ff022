#pragma once

#include <string>

// Height is in pixels and negative, as the windows' designs give it (-11 is an 11-pixel
// character height).
struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;
  bool Bold = false;
};
