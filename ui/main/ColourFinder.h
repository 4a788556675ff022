#pragma once

#include "engine/ColourSearch.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "ui/MainWindowLinks.h"
#include "ui/PictureDocument.h"
#include "ui/main/ColourPick.h"
#include "ui/main/CrossAndPan.h"

// Ctrl+G and Ctrl+Shift+G: going to a pixel of a typed colour, or of the colour nearest to it,
// and picking it.
class ColourFinder {
public:
  ColourFinder(const PictureDocument& document, TForm& form, const TImage& view, CrossAndPan& cross,
               ColourPick& pick, const TMainWindowLinks& links);

  // Asks for a colour and picks its first pixel in row order, in the middle of the client area
  // as far as the scroll ranges allow. A colour outside sRGB is looked for as sRGB shows it, and
  // the colour-info window says so.
  void GoToColour();
  // The same for the pixel nearest in colour to the one asked for (deltaE OK, the first in row
  // order among equally near ones); the colour-info window says how near it is.
  void GoToNearestColour();

private:
  // Scrolls picture pixel `at` into the middle of the client area and picks it.
  void PickInMiddle(PixelPosition at);

  const PictureDocument& document_;
  TForm& form_;
  const TImage& view_;
  CrossAndPan& cross_;
  ColourPick& pick_;
  const TMainWindowLinks& links_;
};
