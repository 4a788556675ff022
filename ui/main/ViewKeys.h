#pragma once

#include "toolkit/Events.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "ui/PictureDocument.h"
#include "ui/main/ColourPick.h"
#include "ui/main/CrossAndPan.h"
#include "ui/main/ViewZoom.h"

// The main view from the keyboard, once a pick has given it the focus: the crosshair moves by
// picture pixels and comes into view, Enter or Space picks under it, and Ctrl with +, - or 0
// zooms.
class ViewKeys {
public:
  ViewKeys(const PictureDocument& document, TForm& form, const TImage& view, CrossAndPan& cross,
           ViewZoom& zoom, ColourPick& pick);

  void KeyDown(TKey key, TShiftState shift);

private:
  // Scrolls as little as needed to bring picture pixel (x, y) into the client area.
  void ScrollIntoView(int x, int y);

  const PictureDocument& document_;
  TForm& form_;
  const TImage& view_;
  CrossAndPan& cross_;
  ViewZoom& zoom_;
  ColourPick& pick_;
};
