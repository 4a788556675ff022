#pragma once

#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "ui/MainWindowLinks.h"
#include "ui/main/PictureCaption.h"

#include <cstdint>

// The main window's side of the navigator: opening it, keeping its frame on the view, and
// jumping to the point it asks for.
class NavigatorSide {
public:
  NavigatorSide(TForm& form, const TImage& view, const TMainWindowLinks& links,
                PictureCaption& caption);

  void Open();
  // An opened picture, or a step taken back or done again, shows at once in an open navigator;
  // a generation or a scan waits for the navigator's next opening.
  void ShowNewPicture();
  // Runs on every paint, also while the navigator is hidden once it has been shown.
  void ShowShownPart();
  // Scrolls so that picture pixel (x, y) is at the client area's top-left, each scroll
  // position clamped to its range; the caption shows "x + y".
  void GoToPoint(std::int32_t x, std::int32_t y);

private:
  TForm& form_;
  const TImage& view_;
  const TMainWindowLinks& links_;
  PictureCaption& caption_;
};
