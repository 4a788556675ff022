#include "ui/main/NavigatorSide.h"

#include "ui/ViewGeometry.h"

#include <string>

NavigatorSide::NavigatorSide(TForm& form, const TImage& view, const TMainWindowLinks& links,
                             PictureCaption& caption)
    : form_(form), view_(view), links_(links), caption_(caption) {}

void NavigatorSide::Open() {
  links_.openNavigator();
}

void NavigatorSide::ShowNewPicture() {
  if (links_.showNewPictureInNavigator()) {
    form_.Invalidate();
  }
}

void NavigatorSide::ShowShownPart() {
  // The first paints come while start-up is still creating the windows.
  if (!links_.showShownPart) {
    return;
  }
  links_.showShownPart(form_.HorzScrollBar().Position(), form_.VertScrollBar().Position(),
                       form_.Width(), form_.Height(), view_.Magnification());
}

void NavigatorSide::GoToPoint(std::int32_t x, std::int32_t y) {
  caption_.Show(std::to_string(x) + " + " + std::to_string(y));
  // Each axis goes to its edge first and then to the target, so every jump scrolls.
  form_.HorzScrollBar().SetPosition(0);
  const int m = view_.Magnification();
  form_.HorzScrollBar().SetPosition(PictureToContentX(x, m));
  form_.VertScrollBar().SetPosition(0);
  form_.VertScrollBar().SetPosition(PictureToContentY(y, m));
}
