#include "Unit1.h"

#include <utility>

// Taking changes of the working image back and doing them again. Each change moves the image it
// replaces into the history, so keeping a step copies no pixels.

std::size_t TForm1::StoredBytes(const TWorkState& state) {
  return state.picture ? static_cast<std::size_t>(state.picture->BytesPerLine()) *
                             static_cast<std::size_t>(state.picture->Height())
                       : 0;
}

TForm1::TWorkState TForm1::TakeWorkState() {
  return TWorkState{std::move(FWorkBitmap), FZoomPercent, HorzScrollBar().Position(),
                    VertScrollBar().Position(), FOrigin};
}

void TForm1::TakeNewWorkImage(std::unique_ptr<TBitmap> image, const TPictureOrigin& origin) {
  // A copy first: origin may be this form's own.
  const TPictureOrigin newOrigin = origin;
  FHistory.Record(TakeWorkState());
  FWorkBitmap = std::move(image);
  FZoomPercent = 100;
  SetOrigin(newOrigin);
}

void TForm1::RestoreWorkState(TWorkState state) {
  const CrossLift lift(*this);
  FWorkBitmap = std::move(state.picture);
  SetOrigin(state.origin);
  ShowWorkImageAt(state.zoomPercent);
  HorzScrollBar().SetPosition(state.horzPosition);
  VertScrollBar().SetPosition(state.vertPosition);
}

void TForm1::ShowWorkImageAt(std::uint8_t percent) {
  if (percent != 100) {
    ZoomTo(percent);
    return;
  }
  FZoomPercent = 100;
  // The old picture goes first, so that the two are never held at once.
  Image3->Picture().Clear();
  if (FWorkBitmap) {
    Image3->Picture().Assign(*FWorkBitmap);
  } else {
    Image3->Picture().SetBitmap(std::make_unique<TBitmap>());
  }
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
