#include "ViewZoom.h"

#include "DocumentView.h"
#include "ViewGeometry.h"
#include "ZoomScale.h"

#include <algorithm>
#include <cstddef>

ViewZoom::ViewZoom(PictureDocument& document, TForm& form, TImage& view, CrossAndPan& cross,
                   ColourPick& pick)
    : FDocument(document), FForm(form), FView(view), FCross(cross), FPick(pick) {}

void ViewZoom::ZoomTo(std::uint8_t percent) {
  FDocument.ZoomTo(percent);
  ShowDocumentPicture(FView, FDocument);
}

void ViewZoom::MagnifyTo(int magnification) {
  if (FDocument.MagnifyTo(magnification)) {
    ShowDocumentPicture(FView, FDocument);
  } else {
    FView.SetMagnification(magnification);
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
  const int m = FView.Magnification();
  StepAround(steps, std::max(FCross.CrossX(), 0) * m, std::max(FCross.CrossY(), 0) * m);
}

void ViewZoom::FollowResize() {
  if (FForm.Width() == FSizedWidth && FForm.Height() == FSizedHeight) {
    return;
  }
  FSizedWidth = FForm.Width();
  FSizedHeight = FForm.Height();
  FCross.HideCross();
  FDocument.ShowAtOwnSize();
  ShowDocumentPicture(FView, FDocument);
  FForm.Repaint();
}

int ViewZoom::CurrentLevel() const {
  return ZoomLevelOf(FView.Magnification(), FDocument.ZoomPercent());
}

int ViewZoom::LevelAfter(int steps) const {
  // Only pixels can be magnified.
  const TBitmap& picture = FDocument.Shown();
  const bool magnifiable = !picture.Empty() && FDocument.WorkPicture() != nullptr;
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
  const int oldWidth = FView.Width();
  const int oldHeight = FView.Height();
  const int horz = FForm.HorzScrollBar().Position();
  const int vert = FForm.VertScrollBar().Position();
  Step(steps);
  FForm.ScrollTo(AnchoredScrollPosition(horz, FView.Left(), viewX, oldWidth, FView.Width()),
                 AnchoredScrollPosition(vert, FView.Top(), viewY, oldHeight, FView.Height()));
  // A zoom that leaves the scroll as it was leaves the pointer over another pixel all the same.
  FPick.ShowUnderPointer();
}
