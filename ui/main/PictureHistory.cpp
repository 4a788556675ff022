#include "ui/main/PictureHistory.h"

#include "ui/main/DocumentView.h"

PictureHistory::PictureHistory(PictureDocument& document, TForm& form, TImage& view,
                               PictureCaption& caption, NavigatorSide& navigator)
    : document_(document), form_(form), view_(view), caption_(caption), navigator_(navigator) {}

void PictureHistory::Undo() {
  Step(&PictureDocument::Undo);
}

void PictureHistory::Redo() {
  Step(&PictureDocument::Redo);
}

void PictureHistory::Step(bool (PictureDocument::*step)(PictureDocument::TScrollPlace&)) {
  const PictureDocument::TPictureOrigin before = document_.Origin();
  PictureDocument::TScrollPlace place = ScrollPlaceOf(form_);
  if (!(document_.*step)(place)) {
    return;
  }
  caption_.ShowOriginChange(before);
  ShowDocumentPicture(view_, document_);
  form_.HorzScrollBar().SetPosition(place.horz);
  form_.VertScrollBar().SetPosition(place.vert);
  navigator_.ShowNewPicture();
}
