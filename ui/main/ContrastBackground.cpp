#include "ui/main/ContrastBackground.h"

#include "ui/main/DocumentView.h"
#include "ui/main/TypedColour.h"

#include <optional>
#include <string>

ContrastBackground::ContrastBackground(const PictureDocument& document,
                                       const TMainWindowLinks& links)
    : document_(document), links_(links) {}

void ContrastBackground::PickAt(int x, int y) {
  // Without pixels there is no colour to take: the press would choose the invalid colour.
  RequireShownPicture(document_, "pick a background colour from");
  SetBackground(document_.Shown().Pixel(x, y));
}

void ContrastBackground::AskForBackground() {
  const std::optional<TypedColour> typed = AskTypedColour(
      "Background colour", std::string("Background colour as ") + kTypedColourForms + ":");
  if (typed) {
    SetBackground(typed->colour);
  }
}

void ContrastBackground::SetBackground(TColor colour) {
  FBackground = colour;
  links_.showBackground(colour);
}
