#include "Unit1.h"

#include <utility>

// Taking changes of the working image back and doing them again. Each change moves the image it
// replaces into the history, so keeping a step copies no pixels.

namespace {

PictureSize SizeOf(const TBitmap* bitmap) {
  return bitmap != nullptr ? PictureSize{bitmap->Width(), bitmap->Height()} : PictureSize{0, 0};
}

}  // namespace

std::size_t TForm1::StoredBytes(const TWorkState& state) {
  return state.picture ? static_cast<std::size_t>(state.picture->BytesPerLine()) *
                             static_cast<std::size_t>(state.picture->Height())
                       : 0;
}

TForm1::TWorkState TForm1::TakeWorkState() {
  // The view takes the size of the picture it shows, and keeps it while a generation has
  // cleared the picture; before any working image the picture may be empty or white.
  const int m = Image3->Magnification();
  const PictureSize shown = FWorkBitmap ? PictureSize{Image3->Width() / m, Image3->Height() / m}
                                        : SizeOf(Image3->Picture().Bitmap());
  return TWorkState{std::move(FWorkBitmap),     FZoomPercent, m, shown, HorzScrollBar().Position(),
                    VertScrollBar().Position(), FOrigin};
}

void TForm1::TakeNewWorkImage(std::unique_ptr<TBitmap> image, const TPictureOrigin& origin) {
  // A copy first: origin may be this form's own.
  const TPictureOrigin newOrigin = origin;
  FHistory.Record(TakeWorkState());
  FWorkBitmap = std::move(image);
  FZoomPercent = 100;
  Image3->SetMagnification(1);
  SetOrigin(newOrigin);
}

void TForm1::RestoreWorkState(TWorkState state) {
  const CrossLift lift(*this);
  FWorkBitmap = std::move(state.picture);
  SetOrigin(state.origin);
  // A zoom level of the working image's own size shows the same pixels as the image itself.
  if (state.shownSize == SizeOf(FWorkBitmap.get())) {
    ShowWorkImageAtOwnSize();
    FZoomPercent = state.zoomPercent;
  } else {
    ZoomTo(state.zoomPercent);
  }
  Image3->SetMagnification(state.magnification);
  HorzScrollBar().SetPosition(state.horzPosition);
  VertScrollBar().SetPosition(state.vertPosition);
  ShowNewPictureInNavigator();
}

void TForm1::Undo() {
  if (FHistory.CanUndo()) {
    RestoreWorkState(FHistory.Undo(TakeWorkState()));
  }
}

void TForm1::Redo() {
  if (FHistory.CanRedo()) {
    RestoreWorkState(FHistory.Redo(TakeWorkState()));
  }
}
