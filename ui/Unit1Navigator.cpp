#include "Unit1.h"

#include "Unit3.h"
#include "ViewGeometry.h"

// The main window's side of the navigator: opening it and keeping its frame on the view.

void TForm1::Button9Click(TObject* /*Sender*/) {
  Form3->Show();
}

void TForm1::ShowNewPictureInNavigator() {
  if (Form3->Visible()) {
    Form3->TakeSnapshot();
    Invalidate();
  }
}

// Runs on every paint, also while the navigator is hidden once it has been shown.
void TForm1::FormPaint(TObject* /*Sender*/) {
  // The first paints come while start-up is still creating the windows.
  if (Form3 == nullptr || !Form3->ThumbReady()) {
    return;
  }
  Form3->DrawViewFrame(FrameOverShownPart(HorzScrollBar().Position(), VertScrollBar().Position(),
                                          Width(), Height(), Form3->Layout(),
                                          Image3->Magnification()));
}
