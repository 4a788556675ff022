#include "ui/Unit1.h"

// The main window's side of the navigator: opening it and keeping its frame on the view.

void TForm1::Button9Click(TObject* /*Sender*/) {
  FLinks.openNavigator();
}

void TForm1::ShowNewPictureInNavigator() {
  if (FLinks.showNewPictureInNavigator()) {
    Invalidate();
  }
}

// Runs on every paint, also while the navigator is hidden once it has been shown.
void TForm1::FormPaint(TObject* /*Sender*/) {
  // The first paints come while start-up is still creating the windows.
  if (!FLinks.showShownPart) {
    return;
  }
  FLinks.showShownPart(HorzScrollBar().Position(), VertScrollBar().Position(), Width(), Height(),
                       Image3->Magnification());
}
