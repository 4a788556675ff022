#include "ui/main/DocumentView.h"

#include "engine/SimulatedView.h"
#include "toolkit/base/Exceptions.h"
#include "toolkit/graphics/ReadOnlyRows.h"

#include <memory>

std::unique_ptr<TBitmap> SimulatedPicture(const TBitmap& picture, const VisionView& vision,
                                          const ProgressCallback& progress) {
  // Every pixel is written, so the new picture need not be cleared first.
  auto seen = TBitmap::Unfilled(picture.Width(), picture.Height(), TPixelFormat::pf24bit);
  ReadOnlyRows source(picture);
  SimulateView(source, *seen, vision, progress);
  return seen;
}

void ShowDocumentPicture(TImage& view, const PictureDocument& document) {
  // The old picture goes first, so that the two are never held at once.
  view.Picture().Clear();
  const TBitmap& shown = document.Shown();
  if (document.Vision().type == VisionType::Normal || shown.Empty()) {
    view.Picture().Assign(shown);
  } else {
    view.Picture().SetBitmap(
        SimulatedPicture(shown, document.Vision(), [](std::int32_t /*done*/) {}));
  }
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
