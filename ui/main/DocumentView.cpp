#include "ui/main/DocumentView.h"

#include "toolkit/base/Exceptions.h"

void ShowDocumentPicture(TImage& view, const PictureDocument& document) {
  // The old picture goes first, so that the two are never held at once.
  view.Picture().Clear();
  view.Picture().Assign(document.Shown());
  view.SetMagnification(document.Magnification());
}

void RequireShownPicture(const PictureDocument& document, const std::string& action) {
  if (!document.HasShownPixels()) {
    throw Exception("There is no picture to " + action +
                    " yet: click \"Set BitMap\" first or open a picture (Ctrl+O).");
  }
}

PictureDocument::TScrollPlace ScrollPlaceOf(TForm& form) {
  return {form.HorzScrollBar().Position(), form.VertScrollBar().Position()};
}
