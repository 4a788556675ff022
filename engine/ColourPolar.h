#pragma once

// The polar form of a colour's two opponent axes (a, b), as LCh and OKLCh write them.
struct ChromaHue {
  double chroma = 0;
  // Degrees, 0 up to 360.
  double hue = 0;
};

struct OpponentAxes {
  double a = 0;
  double b = 0;
};

ChromaHue ChromaHueOf(const OpponentAxes& axes);
// Any hue in degrees; a negative chroma counts as 0.
OpponentAxes OpponentAxesOf(const ChromaHue& polar);
