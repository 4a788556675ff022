#include "NavigatorSide.h"

#include "ViewGeometry.h"

#include <string>

NavigatorSide::NavigatorSide(TForm& form, const TImage& view, const TMainWindowLinks& links)
    : FForm(form), FView(view), FLinks(links) {}

void NavigatorSide::Open() {
  FLinks.openNavigator();
}

void NavigatorSide::ShowNewPicture() {
  if (FLinks.showNewPictureInNavigator()) {
    FForm.Invalidate();
  }
}

void NavigatorSide::ShowShownPart() {
  // The first paints come while start-up is still creating the windows.
  if (!FLinks.showShownPart) {
    return;
  }
  FLinks.showShownPart(FForm.HorzScrollBar().Position(), FForm.VertScrollBar().Position(),
                       FForm.Width(), FForm.Height(), FView.Magnification());
}

void NavigatorSide::GoToPoint(std::int32_t x, std::int32_t y) {
  FForm.SetCaption(std::to_string(x) + " + " + std::to_string(y));
  // Each axis goes to its edge first and then to the target, so every jump scrolls.
  FForm.HorzScrollBar().SetPosition(0);
  const int m = FView.Magnification();
  FForm.HorzScrollBar().SetPosition(PictureToContentX(x, m));
  FForm.VertScrollBar().SetPosition(0);
  FForm.VertScrollBar().SetPosition(PictureToContentY(y, m));
}
