#include "ui/Unit3.h"

#include "engine/SimulatedView.h"

#include "ui/Place.h"
#include "ui/WindowFade.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() {
  SetCaption("Form3");
  SetBounds(81, 107, 0, 0);
  SetClientSize(412, 441);
  SetBorderStyle(bsSingle);
  SetColor(clBtnFace);
  SetFont(TFont{"MS Sans Serif", -11, false});
  SetAlphaBlend(true);
  SetAlphaBlendValue(kOpaque);

  PlaceControls(*this, Controls());
  SetFocusOrder({CheckBox1, CheckBox2, CheckBox3});
  // Runs from creation on, whether the window is shown or not.
  Timer1 = Create<TTimer>();
  Timer1->SetInterval(kFadeIntervalMs);
  Timer1->SetEnabled(true);

  BindEvents();
}

void TForm3::BindEvents() {
  OnShow = [this](TObject* sender) { FormShow(sender); };
  Image1->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                               int y) { Image1MouseDown(sender, button, shift, x, y); };
  Image1->OnClick = [this](TObject* sender) { Image1Click(sender); };
  Image1->OnMouseMove = [this](TObject* sender, TShiftState shift, int x, int y) {
    Image1MouseMove(sender, shift, x, y);
  };
  Timer1->OnTimer = [this](TObject* sender) { Timer1Timer(sender); };
  CheckBox3->OnClick = [this](TObject* sender) { CheckBox3Click(sender); };
}

void TForm3::DrawThumbnail() {
  FShownFrame.reset();
  Image1->Picture().Clear();
  // The canvas of a picture with no raster is a white raster of the view's size.
  TCanvas& canvas = Image1->Canvas();
  if (FThumbBitmap) {
    const ThumbLayout& at = FThumbLayout;
    canvas.StretchDraw(TRect{at.left, at.top, at.left + at.width, at.top + at.height},
                       *FThumbBitmap);
  }
}

// Runs whenever the window goes from hidden to shown and whenever its style changes.
void TForm3::FormShow(TObject* /*Sender*/) {
  SetAlphaBlendValue(kOpaque);
  TakeSnapshot();
  FThumbReady = true;
}

void TForm3::TakeSnapshot() {
  // Before the first working image there is nothing to reduce: the snapshot stays empty and
  // the thumbnail white. The reduction samples the picture as drawing it straight onto the
  // thumbnail would, so it keeps no full-size copy.
  std::unique_ptr<TBitmap> snapshot;
  const ThumbLayout layout = ThumbLayoutFor(FLinks.fullSize());
  if (const TBitmap* work = FLinks.workImage()) {
    snapshot = std::make_unique<TBitmap>(layout.width, layout.height, work->PixelFormat());
    TCanvas(*snapshot).StretchDraw(snapshot->BoundsRect(), *work);
    // Reduced first, so only the thumbnail's pixels are converted.
    const VisionView vision = FLinks.vision();
    if (vision.type != VisionType::Normal) {
      SimulateView(*snapshot, *snapshot, vision, [](std::int32_t /*done*/) {});
    }
  } else {
    snapshot = std::make_unique<TBitmap>();
  }
  FThumbBitmap = std::move(snapshot);
  FThumbLayout = layout;
  // No frame: the main window's next paint draws it.
  DrawThumbnail();
}

bool TForm3::ShowNewPicture() {
  if (!Visible()) {
    return false;
  }
  TakeSnapshot();
  return true;
}

void TForm3::ShowShownPart(int horzPosition, int vertPosition, int width, int height,
                           int magnification) {
  if (FThumbReady) {
    DrawViewFrame(
        FrameOverShownPart(horzPosition, vertPosition, width, height, FThumbLayout, magnification));
  }
}

void TForm3::DrawViewFrame(std::int32_t cx, std::int32_t cy, std::int32_t w, std::int32_t h) {
  const ViewFrame frame{cx, cy, w, h};
  if (FShownFrame == frame) {
    return;
  }
  DrawThumbnail();
  FShownFrame = frame;
  TCanvas& canvas = Image1->Canvas();
  canvas.Pen().Color = clRed;
  canvas.Pen().Width = 2;
  canvas.Pen().Mode = pmCopy;
  canvas.Pen().Style = psSolid;
  const std::int32_t hw = w / 2;
  const std::int32_t hh = h / 2;
  canvas.Polyline({TPoint{cx - hw, cy - hh}, TPoint{cx + hw, cy - hh}, TPoint{cx + hw, cy + hh},
                   TPoint{cx - hw, cy + hh}, TPoint{cx - hw, cy - hh}});
  Image1->Repaint();
}

void TForm3::Image1MouseDown(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/,
                             int X, int Y) {
  FPressX = X;
  FPressY = Y;
  FLinks.jump(ThumbToPictureX(X, FThumbLayout), ThumbToPictureY(Y, FThumbLayout));
}

// Only a left press released over the thumbnail gets here, after its Image1MouseDown.
void TForm3::Image1Click(TObject* /*Sender*/) {
  DrawViewFrame(FrameCentredOn(FPressX, FPressY, FLinks.mainWindow->Width(),
                               FLinks.mainWindow->Height(), FThumbLayout, FLinks.magnification()));
  // The jump's own repaint came before this click; the main window's next paint puts the frame
  // back on the part it shows.
  FLinks.mainWindow->Invalidate();
}

void TForm3::Image1MouseMove(TObject* /*Sender*/, TShiftState /*Shift*/, int /*X*/, int /*Y*/) {
  SetAlphaBlendValue(kOpaque);
}

void TForm3::Timer1Timer(TObject* /*Sender*/) {
  SetAlphaBlendValue(kFaded);
}

void TForm3::CheckBox3Click(TObject* /*Sender*/) {
  // The toolkit rebuilds the window for the new style and runs FormShow again.
  SetFormStyle(CheckBox3->Checked() ? fsStayOnTop : fsNormal);
}
