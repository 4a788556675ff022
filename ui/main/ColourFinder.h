#pragma once

#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "ui/PictureDocument.h"
#include "ui/main/ColourPick.h"
#include "ui/main/CrossAndPan.h"

// Ctrl+G: going to the first pixel of a typed colour and picking it.
class ColourFinder {
public:
  ColourFinder(const PictureDocument& document, TForm& form, const TImage& view, CrossAndPan& cross,
               ColourPick& pick);

  // Asks for a colour and picks its first pixel in row order, in the middle of the client area
  // as far as the scroll ranges allow.
  void GoToColour();

private:
  const PictureDocument& document_;
  TForm& form_;
  const TImage& view_;
  CrossAndPan& cross_;
  ColourPick& pick_;
};
