#pragma once

#include "engine/ColourValue.h"

// Hue, saturation and lightness or value of a plain colour in whole units, each rounded half up
// from its exact value: hue in degrees 0-359 (a hue that rounds to 360 is 0), the others in
// percent 0-100. A grey has hue 0 and saturation 0. The top byte of the colour is ignored.
struct WholeHsl {
  int hue = 0;
  int saturation = 0;
  int lightness = 0;
  friend bool operator==(const WholeHsl&, const WholeHsl&) = default;
};

struct WholeHsv {
  int hue = 0;
  int saturation = 0;
  int value = 0;
  friend bool operator==(const WholeHsv&, const WholeHsv&) = default;
};

WholeHsl HslOf(ColourValue colour);
WholeHsv HsvOf(ColourValue colour);
