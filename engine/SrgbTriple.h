#pragma once

// The three gamma-encoded sRGB channels of a colour as real numbers: 0-1 inside sRGB, below 0 or
// above 1 for a colour outside it.
struct SrgbTriple {
  double red = 0;
  double green = 0;
  double blue = 0;
};
