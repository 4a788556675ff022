#include "ui/main/ViewZoom.h"

#include "ui/ViewGeometry.h"
#include "ui/main/DocumentView.h"
#include "ui/main/ZoomScale.h"

#include <algorithm>
#include <cstddef>

ViewZoom::ViewZoom(PictureDocument& document, TForm& form, TImage& view, CrossAndPan& cross,
                   ColourPick& pick)
    : document_(document), form_(form), view_(view), cross_(cross), pick_(pick) {}

void ViewZoom::ZoomTo(std::uint8_t percent) {
  document_.ZoomTo(percent);
  ShowDocumentPicture(view_, document_);
}

void ViewZoom::MagnifyTo(int magnification) {
  if (document_.MagnifyTo(magnification)) {
    ShowDocumentPicture(view_, document_);
  } else {
    view_.SetMagnification(magnification);
  }
}

void ViewZoom::ZoomByWheel(const TMouseWheel& wheel) {
  // A turn back the other way starts a new notch.
  if ((FWheelZoomAngle > 0 && wheel.angleY < 0) || (FWheelZoomAngle < 0 && wheel.angleY > 0)) {
    FWheelZoomAngle = 0;
  }
  FWheelZoomAngle += wheel.angleY;
  const int steps = FWheelZoomAngle / kWheelNotch;
  FWheelZoomAngle -= steps * kWheelNotch;
  if (steps != 0) {
    StepAround(steps, wheel.surfaceX, wheel.surfaceY);
  }
}

void ViewZoom::StepByKey(int steps) {
  if (CurrentLevel() <= kFullSizeLevel && LevelAfter(steps) <= kFullSizeLevel) {
    Step(steps);
    return;
  }
  const int m = view_.Magnification();
  StepAround(steps, std::max(cross_.CrossX(), 0) * m, std::max(cross_.CrossY(), 0) * m);
}

void ViewZoom::FollowResize() {
  if (form_.Width() == FSizedWidth && form_.Height() == FSizedHeight) {
    return;
  }
  FSizedWidth = form_.Width();
  FSizedHeight = form_.Height();
  cross_.HideCross();
  document_.ShowAtOwnSize();
  ShowDocumentPicture(view_, document_);
  form_.Repaint();
}

int ViewZoom::CurrentLevel() const {
  return ZoomLevelOf(view_.Magnification(), document_.ZoomPercent());
}

int ViewZoom::LevelAfter(int steps) const {
  // Only pixels can be magnified.
  const TBitmap& picture = document_.Shown();
  const bool magnifiable = !picture.Empty() && document_.WorkPicture() != nullptr;
  const int top = TopZoomLevel(magnifiable ? std::max(picture.Width(), picture.Height()) : 0);
  return std::clamp(CurrentLevel() + steps, 0, top);
}

void ViewZoom::Step(int steps) {
  const int target = LevelAfter(steps);
  if (target <= kFullSizeLevel) {
    ZoomTo(kZoomPercents[static_cast<std::size_t>(target)]);
  } else {
    MagnifyTo(kMagnifications[static_cast<std::size_t>(target - kFullSizeLevel - 1)]);
  }
}

void ViewZoom::StepAround(int steps, int viewX, int viewY) {
  const int oldWidth = view_.Width();
  const int oldHeight = view_.Height();
  const int horz = form_.HorzScrollBar().Position();
  const int vert = form_.VertScrollBar().Position();
  Step(steps);
  form_.ScrollTo(AnchoredScrollPosition(horz, view_.Left(), viewX, oldWidth, view_.Width()),
                 AnchoredScrollPosition(vert, view_.Top(), viewY, oldHeight, view_.Height()));
  // A zoom that leaves the scroll as it was leaves the pointer over another pixel all the same.
  pick_.ShowUnderPointer();
}
