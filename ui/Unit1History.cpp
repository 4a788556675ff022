#include "ui/Unit1.h"

// Taking changes of the working image back and doing them again, with the view's zoom and
// scroll as they were.

void TForm1::Undo() {
  StepHistory(&PictureDocument::Undo);
}

void TForm1::Redo() {
  StepHistory(&PictureDocument::Redo);
}

void TForm1::StepHistory(bool (PictureDocument::*step)(PictureDocument::TScrollPlace&)) {
  const TPictureOrigin before = Origin();
  PictureDocument::TScrollPlace place = ScrollPlace();
  if (!(FDocument.*step)(place)) {
    return;
  }
  ShowOriginChange(before);
  ShowDocumentPicture();
  HorzScrollBar().SetPosition(place.horz);
  VertScrollBar().SetPosition(place.vert);
  ShowNewPictureInNavigator();
}
