#include "ui/main/DocumentView.h"

#include "engine/SimulatedView.h"
#include "toolkit/base/Exceptions.h"

#include <memory>

namespace {

// The document's shown picture as the engine's rows, to be read only: the simulation writes
// into a picture of its own, so the shown picture keeps its pixels shared with the working
// image.
class ReadOnlyRows final : public RasterRows {
public:
  explicit ReadOnlyRows(const TBitmap& picture) : picture_(picture) {}
  int Width() const override { return picture_.Width(); }
  int Height() const override { return picture_.Height(); }
  std::uint8_t* ScanLine(int y) override {
    // SimulateView only reads a source that is not its destination.
    return const_cast<std::uint8_t*>(picture_.ScanLine(y));
  }

private:
  const TBitmap& picture_;
};

}  // namespace

void ShowDocumentPicture(TImage& view, const PictureDocument& document) {
  // The old picture goes first, so that the two are never held at once.
  view.Picture().Clear();
  const TBitmap& shown = document.Shown();
  if (document.Vision().type == VisionType::Normal || shown.Empty()) {
    view.Picture().Assign(shown);
  } else {
    // Every pixel is written, so the new picture need not be cleared first.
    auto seen = TBitmap::Unfilled(shown.Width(), shown.Height(), TPixelFormat::pf24bit);
    ReadOnlyRows source(shown);
    SimulateView(source, *seen, document.Vision(), [](std::int32_t /*done*/) {});
    view.Picture().SetBitmap(std::move(seen));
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
