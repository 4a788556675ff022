#include "ui/Unit1.h"

#include "toolkit/base/Exceptions.h"
#include "ui/ViewGeometry.h"

#include <string>

// The image view: crosshair, panning, zoom, resize and scrolling to a point.

void TForm1::DrawCross() {
  FCrossShown = !FCrossShown;
  // Over the view only: the document's pixels never hold the crosshair.
  if (FCrossShown) {
    Image3->SetCrosshair(FCrossX, FCrossY);
  } else {
    Image3->SetCrosshair(-1, -1);
  }
}

void TForm1::Image3MouseDown(TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/, int X,
                             int Y) {
  if (Button == TMouseButton::mbRight) {
    // Anchored at the press, so a small move after it does not scroll.
    FPanning = true;
    FPanX = X;
    FPanY = Y;
  }
  if (Button == TMouseButton::mbLeft) {
    PickColour(X, Y);
    // The keyboard stays with the view, to move the crosshair and pick again; the colour-info
    // window comes up above the main window without taking it.
    Image3->SetFocus();
  }
}

void TForm1::Image3MouseMove(TObject* /*Sender*/, TShiftState /*Shift*/, int X, int Y) {
  MoveCross(X, Y);
  if (!FPanning) {
    return;
  }
  // Dragging by more than 20 picture pixels from the anchor scrolls 10 picture pixels that way.
  const int dx = X - FPanX;
  const int dy = Y - FPanY;
  const int step = 10 * Image3->Magnification();
  TControlScrollBar& horz = HorzScrollBar();
  TControlScrollBar& vert = VertScrollBar();
  if (dx > 20) {
    FPanX = X;
    horz.SetPosition(horz.Position() + step);
  }
  if (dx < -20) {
    FPanX = X;
    horz.SetPosition(horz.Position() - step);
  }
  if (dy > 20) {
    FPanY = Y;
    vert.SetPosition(vert.Position() + step);
  }
  if (dy < -20) {
    FPanY = Y;
    vert.SetPosition(vert.Position() - step);
  }
}

void TForm1::Image3MouseWheel(TObject* /*Sender*/, const TMouseWheel& Wheel) {
  if ((Wheel.shift & ssCtrl) != 0) {
    // A turn back the other way starts a new notch.
    if ((FWheelZoomAngle > 0 && Wheel.angleY < 0) || (FWheelZoomAngle < 0 && Wheel.angleY > 0)) {
      FWheelZoomAngle = 0;
    }
    FWheelZoomAngle += Wheel.angleY;
    const int steps = FWheelZoomAngle / kWheelNotch;
    FWheelZoomAngle -= steps * kWheelNotch;
    if (steps != 0) {
      StepZoomAround(steps, Wheel.surfaceX, Wheel.surfaceY);
    }
    return;
  }
  // A turn up or left shows what lies above or to the left.
  const int along = WheelScrollPixels(Wheel.angleY, Wheel.pixelsY);
  const int across = WheelScrollPixels(Wheel.angleX, Wheel.pixelsX);
  const bool sideways = (Wheel.shift & ssShift) != 0;
  const int dx = across + (sideways ? along : 0);
  const int dy = sideways ? 0 : along;
  if (dx != 0) {
    HorzScrollBar().SetPosition(HorzScrollBar().Position() - dx);
  }
  if (dy != 0) {
    VertScrollBar().SetPosition(VertScrollBar().Position() - dy);
  }
}

void TForm1::FormScroll(TObject* /*Sender*/) {
  ShowUnderPointer();
}

void TForm1::MoveCross(int x, int y) {
  ShowUnderCursor(x, y);
  FCrossX = x;
  FCrossY = y;
  FCrossShown = true;
  Image3->SetCrosshair(x, y);
}

void TForm1::Image3MouseUp(TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/,
                           int /*X*/, int /*Y*/) {
  if (Button == TMouseButton::mbRight) {
    FPanning = false;
  }
}

void TForm1::FormResize(TObject* /*Sender*/) {
  // Only a change of the window's own size restores the full-size picture; a scroll bar that
  // a zoom shows or hides must not undo that zoom.
  if (Width() == FSizedWidth && Height() == FSizedHeight) {
    return;
  }
  FSizedWidth = Width();
  FSizedHeight = Height();
  // The crosshair goes with the old picture, until the next move.
  FCrossShown = false;
  Image3->SetCrosshair(-1, -1);
  FDocument.ShowAtOwnSize();
  ShowDocumentPicture();
  Repaint();
}

void TForm1::RequireShownPicture(const std::string& action) const {
  if (!FDocument.HasShownPixels()) {
    throw Exception("There is no picture to " + action +
                    " yet: click \"Set BitMap\" first or open a picture (Ctrl+O).");
  }
}

void TForm1::ZoomTo(std::uint8_t percent) {
  FDocument.ZoomTo(percent);
  ShowDocumentPicture();
}

void TForm1::MagnifyTo(int magnification) {
  if (FDocument.MagnifyTo(magnification)) {
    ShowDocumentPicture();
  } else {
    Image3->SetMagnification(magnification);
  }
}

void TForm1::Button13Click(TObject* /*Sender*/) {
  ZoomTo(100);
}
void TForm1::Button6Click(TObject* /*Sender*/) {
  ZoomTo(75);
}
void TForm1::Button7Click(TObject* /*Sender*/) {
  ZoomTo(50);
}
void TForm1::Button8Click(TObject* /*Sender*/) {
  ZoomTo(25);
}
void TForm1::Button12Click(TObject* /*Sender*/) {
  ZoomTo(10);
}

void TForm1::GoToPoint(std::int32_t x, std::int32_t y) {
  SetCaption(std::to_string(x) + " + " + std::to_string(y));
  // Each axis goes to its edge first and then to the target, so every jump scrolls.
  HorzScrollBar().SetPosition(0);
  const int m = Image3->Magnification();
  HorzScrollBar().SetPosition(PictureToContentX(x, m));
  VertScrollBar().SetPosition(0);
  VertScrollBar().SetPosition(PictureToContentY(y, m));
}
