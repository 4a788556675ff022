#include "PictureHistory.h"

#include "DocumentView.h"

PictureHistory::PictureHistory(PictureDocument& document, TForm& form, TImage& view,
                               PictureCaption& caption, NavigatorSide& navigator)
    : FDocument(document), FForm(form), FView(view), FCaption(caption), FNavigator(navigator) {}

void PictureHistory::Undo() {
  Step(&PictureDocument::Undo);
}

void PictureHistory::Redo() {
  Step(&PictureDocument::Redo);
}

void PictureHistory::Step(bool (PictureDocument::*step)(PictureDocument::TScrollPlace&)) {
  const PictureDocument::TPictureOrigin before = FDocument.Origin();
  PictureDocument::TScrollPlace place = ScrollPlaceOf(FForm);
  if (!(FDocument.*step)(place)) {
    return;
  }
  FCaption.ShowOriginChange(before);
  ShowDocumentPicture(FView, FDocument);
  FForm.HorzScrollBar().SetPosition(place.horz);
  FForm.VertScrollBar().SetPosition(place.vert);
  FNavigator.ShowNewPicture();
}
