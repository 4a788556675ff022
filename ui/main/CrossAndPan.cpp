#include "ui/main/CrossAndPan.h"

#include "ui/ViewGeometry.h"

CrossAndPan::CrossAndPan(TForm& form, TImage& view, ColourPick& pick)
    : form_(form), view_(view), pick_(pick) {}

void CrossAndPan::DrawCross() {
  FCrossShown = !FCrossShown;
  // Over the view only: the document's pixels never hold the crosshair.
  if (FCrossShown) {
    view_.SetCrosshair(FCrossX, FCrossY);
  } else {
    view_.SetCrosshair(-1, -1);
  }
}

void CrossAndPan::MoveCross(int x, int y) {
  pick_.ShowUnderCursor(x, y);
  FCrossX = x;
  FCrossY = y;
  FCrossShown = true;
  view_.SetCrosshair(x, y);
}

void CrossAndPan::HideCross() {
  FCrossShown = false;
  view_.SetCrosshair(-1, -1);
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
  const int step = 10 * view_.Magnification();
  TControlScrollBar& horz = form_.HorzScrollBar();
  TControlScrollBar& vert = form_.VertScrollBar();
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
    form_.HorzScrollBar().SetPosition(form_.HorzScrollBar().Position() - dx);
  }
  if (dy != 0) {
    form_.VertScrollBar().SetPosition(form_.VertScrollBar().Position() - dy);
  }
}
