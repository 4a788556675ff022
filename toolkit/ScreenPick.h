#pragma once

#include "toolkit/graphics/Colour.h"

#include <string>

// What picking a colour from anywhere on the screen gave.
struct TScreenPick {
  enum class TOutcome {
    Picked,
    // The user changed their mind: nothing changes.
    Cancelled,
    // Neither the screen nor the desktop portal can be read here; `message` says why.
    Unavailable,
    // A way to pick was there but failed; `message` says how.
    Failed,
  };
  TOutcome outcome = TOutcome::Cancelled;
  TColor colour = clBlack;
  // Where on the screen, in screen pixels, when the way of picking tells.
  bool hasPosition = false;
  int x = 0;
  int y = 0;
  std::string message;
};
