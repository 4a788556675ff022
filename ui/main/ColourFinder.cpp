#include "ui/main/ColourFinder.h"

#include "engine/ColourText.h"
#include "engine/CssColourParser.h"
#include "engine/NearestColourSearch.h"
#include "toolkit/base/Exceptions.h"
#include "ui/ViewGeometry.h"
#include "ui/main/DocumentView.h"
#include "ui/main/TypedColour.h"

#include <optional>
#include <string>

namespace {

std::string Prompt() {
  return std::string("Colour as ") + kTypedColourForms + ":";
}

}  // namespace

ColourFinder::ColourFinder(const PictureDocument& document, TForm& form, const TImage& view,
                           CrossAndPan& cross, ColourPick& pick, const TMainWindowLinks& links)
    : document_(document), form_(form), view_(view), cross_(cross), pick_(pick), links_(links) {}

void ColourFinder::GoToColour() {
  // Before the question: a colour typed for no picture would be typed in vain.
  RequireShownPicture(document_, "scan");
  const std::optional<TypedColour> typed = AskTypedColour("Go to a colour", Prompt());
  if (!typed) {
    return;
  }
  const ColourValue colour = typed->colour;
  // The searches take writable rows: they get a copy, so the shown picture keeps its pixels
  // shared with the working image.
  TBitmap searched;
  searched.Assign(document_.Shown());
  const std::optional<PixelPosition> found = FindColour(searched, colour);
  if (!found) {
    throw Exception("No pixel has the colour " + HexText(colour));
  }
  PickInMiddle(*found);
  if (typed->broughtIntoSrgb) {
    links_.showPickMessage(OutsideSrgbText(typed->text, colour));
  }
}

void ColourFinder::GoToNearestColour() {
  RequireShownPicture(document_, "scan");
  const std::optional<TypedColour> typed = AskTypedColour("Go to the nearest colour", Prompt());
  if (!typed) {
    return;
  }
  TBitmap searched;
  searched.Assign(document_.Shown());
  // A shown picture has pixels, so one of them is the nearest.
  const NearestColour nearest = FindNearestColour(searched, typed->colour).value();
  PickInMiddle(nearest.position);
  links_.showPickMessage(NearestColourText(typed->colour, nearest.distance));
}

void ColourFinder::PickInMiddle(PixelPosition at) {
  const int m = view_.Magnification();
  form_.HorzScrollBar().SetPosition(PictureToContentX(at.x, m) - form_.ClientWidth() / 2);
  form_.VertScrollBar().SetPosition(PictureToContentY(at.y, m) - form_.ClientHeight() / 2);
  cross_.MoveCross(at.x, at.y);
  pick_.PickAt(at.x, at.y);
}
