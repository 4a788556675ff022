#include "CrossAndPan.h"

#include "ViewGeometry.h"

CrossAndPan::CrossAndPan(TForm& form, TImage& view, ColourPick& pick)
    : FForm(form), FView(view), FPick(pick) {}

void CrossAndPan::DrawCross() {
  FCrossShown = !FCrossShown;
  // Over the view only: the document's pixels never hold the crosshair.
  if (FCrossShown) {
    FView.SetCrosshair(FCrossX, FCrossY);
  } else {
    FView.SetCrosshair(-1, -1);
  }
}

void CrossAndPan::MoveCross(int x, int y) {
  FPick.ShowUnderCursor(x, y);
  FCrossX = x;
  FCrossY = y;
  FCrossShown = true;
  FView.SetCrosshair(x, y);
}

void CrossAndPan::HideCross() {
  FCrossShown = false;
  FView.SetCrosshair(-1, -1);
}

void CrossAndPan::StartPan(int x, int y) {
  // Anchored at the press, so a small move after it does not scroll.
  FPanning = true;
  FPanX = x;
  FPanY = y;
}

void CrossAndPan::EndPan() {
  FPanning = false;
}

void CrossAndPan::MouseMove(int x, int y) {
  MoveCross(x, y);
  if (!FPanning) {
    return;
  }
  // Dragging by more than 20 picture pixels from the anchor scrolls 10 picture pixels that way.
  const int dx = x - FPanX;
  const int dy = y - FPanY;
  const int step = 10 * FView.Magnification();
  TControlScrollBar& horz = FForm.HorzScrollBar();
  TControlScrollBar& vert = FForm.VertScrollBar();
  if (dx > 20) {
    FPanX = x;
    horz.SetPosition(horz.Position() + step);
  }
  if (dx < -20) {
    FPanX = x;
    horz.SetPosition(horz.Position() - step);
  }
  if (dy > 20) {
    FPanY = y;
    vert.SetPosition(vert.Position() + step);
  }
  if (dy < -20) {
    FPanY = y;
    vert.SetPosition(vert.Position() - step);
  }
}

void CrossAndPan::ScrollByWheel(const TMouseWheel& wheel) {
  // A turn up or left shows what lies above or to the left.
  const int along = WheelScrollPixels(wheel.angleY, wheel.pixelsY);
  const int across = WheelScrollPixels(wheel.angleX, wheel.pixelsX);
  const bool sideways = (wheel.shift & ssShift) != 0;
  const int dx = across + (sideways ? along : 0);
  const int dy = sideways ? 0 : along;
  if (dx != 0) {
    FForm.HorzScrollBar().SetPosition(FForm.HorzScrollBar().Position() - dx);
  }
  if (dy != 0) {
    FForm.VertScrollBar().SetPosition(FForm.VertScrollBar().Position() - dy);
  }
}
