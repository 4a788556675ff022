#include "ui/main/ColourFinder.h"

#include "engine/ColourSearch.h"
#include "engine/ColourText.h"
#include "toolkit/base/Exceptions.h"
#include "ui/ViewGeometry.h"
#include "ui/main/DocumentView.h"
#include "ui/main/TypedColour.h"

#include <optional>
#include <string>

ColourFinder::ColourFinder(const PictureDocument& document, TForm& form, const TImage& view,
                           CrossAndPan& cross, ColourPick& pick)
    : document_(document), form_(form), view_(view), cross_(cross), pick_(pick) {}

void ColourFinder::GoToColour() {
  // Before the question: a colour typed for no picture would be typed in vain.
  RequireShownPicture(document_, "scan");
  const std::optional<TypedColour> typed =
      AskTypedColour("Go to a colour", std::string("Colour as ") + kTypedColourForms + ":");
  if (!typed) {
    return;
  }
  const ColourValue colour = typed->colour;
  // The search takes writable rows: it gets a copy, so the shown picture keeps its pixels
  // shared with the working image.
  TBitmap searched;
  searched.Assign(document_.Shown());
  const std::optional<PixelPosition> found = FindColour(searched, colour);
  if (!found) {
    throw Exception("No pixel has the colour " + HexText(colour));
  }
  const int m = view_.Magnification();
  form_.HorzScrollBar().SetPosition(PictureToContentX(found->x, m) - form_.ClientWidth() / 2);
  form_.VertScrollBar().SetPosition(PictureToContentY(found->y, m) - form_.ClientHeight() / 2);
  cross_.MoveCross(found->x, found->y);
  pick_.PickAt(found->x, found->y);
}
