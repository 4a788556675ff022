#include "Unit1.h"

#include "Unit3.h"
#include "ViewGeometry.h"

// The main window's side of the navigator: opening it and keeping its frame on the view.

void TForm1::Button9Click(TObject* /*Sender*/) {
  Form3->Show();
}

// Runs on every paint, also while the navigator is hidden once it has been shown.
void TForm1::FormPaint(TObject* /*Sender*/) {
  // The first paints come while start-up is still creating the windows.
  if (Form3 == nullptr || !Form3->ThumbReady()) {
    return;
  }
  // The window's outer size, screen pixels shown 1:1 as picture pixels, in thumbnail pixels.
  const int w = PictureToThumb(Width());
  const int h = PictureToThumb(Height());
  // The first picture column and row at the client area's top-left, in thumbnail pixels.
  const int left = PictureToThumb(FirstShownPictureColumn(HorzScrollBar().Position()));
  const int top = PictureToThumb(ContentToPictureY(VertScrollBar().Position()));
  Form3->DrawViewFrame(left + w / 2, top + h / 2, w, h);
}
