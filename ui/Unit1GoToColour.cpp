#include "ui/Unit1.h"

#include "engine/ColourParser.h"
#include "engine/ColourSearch.h"
#include "engine/ColourText.h"
#include "toolkit/InputQuery.h"
#include "toolkit/base/Exceptions.h"
#include "toolkit/base/QuotedText.h"
#include "ui/ViewGeometry.h"

#include <optional>
#include <string>

// Ctrl+G: going to the first pixel of a typed colour and picking it.

void TForm1::GoToColour() {
  // Before the question: a colour typed for no picture would be typed in vain.
  RequireShownPicture("scan");
  std::string text;
  // An empty answer is a change of mind, as Cancel is.
  if (!InputQuery("Go to a colour", "Colour as #RRGGBB, #RGB, rgb(r, g, b) or r g b:", text) ||
      text.empty()) {
    return;
  }
  const std::optional<ColourValue> colour = ParseColour(text);
  if (!colour) {
    throw Exception("Not a colour: \"" + QuotedText(text) +
                    "\". Use #RRGGBB, rgb(r, g, b) or r g b");
  }
  // The search takes writable rows: it gets a copy, so the shown picture keeps its pixels
  // shared with the working image.
  TBitmap searched;
  searched.Assign(FDocument.Shown());
  const std::optional<PixelPosition> found = FindColour(searched, *colour);
  if (!found) {
    throw Exception("No pixel has the colour " + HexText(*colour));
  }
  // The pixel in the middle of the client area, as far as the scroll ranges allow.
  const int m = Image3->Magnification();
  HorzScrollBar().SetPosition(PictureToContentX(found->x, m) - ClientWidth() / 2);
  VertScrollBar().SetPosition(PictureToContentY(found->y, m) - ClientHeight() / 2);
  MoveCross(found->x, found->y);
  Image3MouseDown(Image3, TMouseButton::mbLeft, 0, found->x, found->y);
}
