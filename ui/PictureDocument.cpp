#include "ui/PictureDocument.h"

#include "toolkit/graphics/Canvas.h"

#include <utility>

// Each change moves the image it replaces into the history, so keeping a step copies no pixels.

namespace {

PictureSize SizeOf(const TBitmap* bitmap) {
  return bitmap != nullptr ? PictureSize{bitmap->Width(), bitmap->Height()} : PictureSize{0, 0};
}

}  // namespace

std::size_t PictureDocument::StoredBytes(const TWorkState& state) {
  return state.picture ? static_cast<std::size_t>(state.picture->BytesPerLine()) *
                             static_cast<std::size_t>(state.picture->Height())
                       : 0;
}

void PictureDocument::NewWorkPicture(std::unique_ptr<TBitmap> picture, const TPictureOrigin& origin,
                                     TScrollPlace place,
                                     const std::function<void(TBitmap&)>& fill) {
  // A copy first: origin may be this document's own.
  TPictureOrigin newOrigin = origin;
  history_.Record(TakeState(place));
  work_ = std::move(picture);
  origin_ = std::move(newOrigin);
  zoomPercent_ = 100;
  magnification_ = 1;
  fill(*work_);
  ShowAtOwnSize();
}

void PictureDocument::ShowAtOwnSize() {
  // The old picture goes first, so that the two are never held at once.
  shown_.Assign(TBitmap{});
  if (work_) {
    shown_.Assign(*work_);
  }
  shownSize_ = SizeOf(&shown_);
  zoomPercent_ = 100;
  magnification_ = 1;
}

void PictureDocument::ZoomTo(std::uint8_t percent) {
  magnification_ = 1;
  const PictureSize size = ZoomedSize(percent, origin_.fullSize);
  // At the working image's own size a rendering would copy it pixel for pixel: it is shown
  // itself, its pixels shared.
  if (work_ && size == SizeOf(work_.get())) {
    ShowAtOwnSize();
    zoomPercent_ = percent;
    return;
  }
  zoomPercent_ = percent;
  // Zoomed pictures stay 24-bit, like every picture the view shows, so every save is 24-bit.
  auto rendering = std::make_unique<TBitmap>(size.width, size.height, TPixelFormat::pf24bit);
  if (work_) {
    TCanvas(*rendering).StretchDraw(TRect{0, 0, size.width, size.height}, *work_);
  } else {
    // Only without a working image, which covers the whole rendering, does it stay white.
    rendering->Fill(clWhite);
  }
  shown_.Assign(TBitmap{});
  shown_.Assign(*rendering);
  shownSize_ = SizeOf(&shown_);
}

bool PictureDocument::MagnifyTo(int magnification) {
  // Magnified, the view shows the very picture of 100 %, so a scan or a save takes that.
  const bool rezoom = magnification_ == 1 && zoomPercent_ != 100;
  if (rezoom) {
    ZoomTo(100);
  }
  magnification_ = magnification;
  return rezoom;
}

void PictureDocument::ReleaseShown() {
  shown_.Assign(TBitmap{});
  // Without a working image there is nothing the history could show again.
  if (!work_) {
    shownSize_ = PictureSize{0, 0};
  }
}

PictureDocument::TWorkState PictureDocument::TakeState(TScrollPlace place) {
  return TWorkState{std::move(work_), zoomPercent_, magnification_, shownSize_, place, origin_};
}

void PictureDocument::Restore(TWorkState state) {
  work_ = std::move(state.picture);
  origin_ = std::move(state.origin);
  // A zoom level of the working image's own size shows the same pixels as the image itself.
  if (state.shownSize == SizeOf(work_.get())) {
    ShowAtOwnSize();
    zoomPercent_ = state.zoomPercent;
  } else {
    ZoomTo(state.zoomPercent);
  }
  magnification_ = state.magnification;
}

bool PictureDocument::Undo(TScrollPlace& place) {
  if (!history_.CanUndo()) {
    return false;
  }
  Step(&UndoHistory<TWorkState>::Undo, place);
  return true;
}

bool PictureDocument::Redo(TScrollPlace& place) {
  if (!history_.CanRedo()) {
    return false;
  }
  Step(&UndoHistory<TWorkState>::Redo, place);
  return true;
}

void PictureDocument::Step(TWorkState (UndoHistory<TWorkState>::*step)(TWorkState),
                           TScrollPlace& place) {
  TWorkState state = (history_.*step)(TakeState(place));
  place = state.place;
  Restore(std::move(state));
}
