#pragma once

#include "toolkit/ScreenPick.h"
#include "ui/main/ColourPick.h"

#include <functional>
#include <utility>

// Ctrl+Shift+P in any window: a colour picked anywhere on the screen becomes the picked colour.
class ScreenColourPick {
public:
  // What picks on the screen: the toolkit's loupe or desktop portal, or a test's stand-in.
  using TPicker = std::function<TScreenPick()>;

  ScreenColourPick(ColourPick& pick, TPicker picker) : pick_(pick), picker_(std::move(picker)) {}

  // A pick becomes the picked colour, as one chosen in the colour dialog, and the colour-info
  // window shows where on the screen it came from; a cancel changes nothing. When there is no
  // way to pick, or the pick fails, throws an Exception with the message.
  void PickFromScreen();

private:
  ColourPick& pick_;
  TPicker picker_;
};
