#include "ui/Unit1.h"

#include "toolkit/base/DateTime.h"

#include <cstdint>
#include <memory>
#include <utility>

// The frame of the long operations that make a new working image, and showing the document.

void TForm1::RunOnNewWorkImage(const std::function<std::unique_ptr<TBitmap>()>& prepare,
                               const std::function<void(TBitmap&, const ProgressCallback&)>& fill,
                               const TPictureOrigin& origin) {
  Gauge1->SetProgress(0);
  std::unique_ptr<TBitmap> image = prepare();
  Gauge1->SetMaxValue(image->Width() * image->Height());
  const TPictureOrigin before = Origin();
  TDateTime start{};
  FDocument.NewWorkPicture(std::move(image), origin, ScrollPlace(), [&](TBitmap& work) {
    ShowOriginChange(before);
    start = Now();
    fill(work, [this](std::int32_t count) { Gauge1->SetProgress(count); });
  });
  ShowDocumentPicture();
  Label1->SetCaption(ElapsedTimeText(start, Now()));
}

void TForm1::ShowDocumentPicture() {
  // The old picture goes first, so that the two are never held at once.
  Image3->Picture().Clear();
  Image3->Picture().Assign(FDocument.Shown());
  Image3->SetMagnification(FDocument.Magnification());
}

PictureDocument::TScrollPlace TForm1::ScrollPlace() {
  return {HorzScrollBar().Position(), VertScrollBar().Position()};
}
