#include "ui/Unit1.h"

#include "engine/CubeGenerator.h"
#include "toolkit/base/Exceptions.h"
#include "ui/Place.h"
#include "ui/ViewGeometry.h"

#include <string>

// The main window made from its table of controls, its events bound, "Set BitMap" and the colour
// dialog.

TForm1* Form1 = nullptr;

namespace {

void SetUpTrackBar(TTrackBar& bar, int position) {
  bar.SetMax(100);
  bar.SetFrequency(10);
  bar.SetPosition(position);
}

}  // namespace

TForm1::TForm1() {
  SetCaption(kPlainCaption);
  SetBounds(372, 136, 728, 745);
  SetColor(clBtnFace);
  SetFont(TFont{"MS Sans Serif", -11, false});

  PlaceControls(*this, Controls());
  Image3->SetAutoSize(true);
  Gauge1->SetKind(gkVerticalBar);
  Gauge1->SetForeColor(clBlue);
  Gauge1->SetMaxValue(16777216);
  Gauge1->SetProgress(0);
  Label1->SetFont(TFont{"MS Sans Serif", -13, false});
  SetUpTrackBar(*TrackBar1, 0);
  SetUpTrackBar(*TrackBar2, 100);
  ColorDialog1 = Create<TColorDialog>();
  ColorDialog1->SetOptions(cdFullOpen);
  PopupMenu1 = Create<TPopupMenu>();
  SaveDialog1 = Create<TSaveDialog>();
  SaveDialog1->SetTitle("Export palette");
  SaveDialog1->SetFilter("GIMP palette (*.gpl);;CSS custom properties (*.css)");
  SaveDialog1->SetDefaultExt("gpl");
  OpenDialog1 = Create<TOpenDialog>();
  SaveDialog2 = Create<TSaveDialog>();

  SetFocusOrder({Button1, Button2,  Button3,  Edit1,    Edit2,    TrackBar1, TrackBar2,
                 Button4, Edit3,    Edit4,    Edit5,    Button5,  Button6,   Button7,
                 Button8, Button10, Button11, Button12, Button13, Button9});

  BindEvents();
}

void TForm1::BindEvents() {
  OnResize = [this](TObject* sender) { FormResize(sender); };
  OnPaint = [this](TObject* sender) { FormPaint(sender); };
  Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
  Button2->OnClick = [this](TObject* sender) { Button2Click(sender); };
  Button3->OnClick = [this](TObject* sender) { Button3Click(sender); };
  TrackBar1->OnChange = [this](TObject* sender) { TrackBar1Change(sender); };
  TrackBar2->OnChange = [this](TObject* sender) { TrackBar2Change(sender); };
  Button4->OnClick = [this](TObject* sender) { Button4Click(sender); };
  Button5->OnClick = [this](TObject* sender) { Button5Click(sender); };
  Button6->OnClick = [this](TObject* sender) { Button6Click(sender); };
  Button7->OnClick = [this](TObject* sender) { Button7Click(sender); };
  Button8->OnClick = [this](TObject* sender) { Button8Click(sender); };
  Button12->OnClick = [this](TObject* sender) { Button12Click(sender); };
  Button13->OnClick = [this](TObject* sender) { Button13Click(sender); };
  Button9->OnClick = [this](TObject* sender) { Button9Click(sender); };
  Button10->OnClick = [this](TObject* sender) { Button10Click(sender); };
  Button11->OnClick = [this](TObject* sender) { Button11Click(sender); };
  Image3->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                               int y) { Image3MouseDown(sender, button, shift, x, y); };
  Image3->OnMouseMove = [this](TObject* sender, TShiftState shift, int x, int y) {
    Image3MouseMove(sender, shift, x, y);
  };
  Image3->OnMouseUp = [this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                             int y) { Image3MouseUp(sender, button, shift, x, y); };
  Image3->OnKeyDown = [this](TObject* sender, TKey key, TShiftState shift) {
    Image3KeyDown(sender, key, shift);
  };
  Image3->OnMouseWheel = [this](TObject* sender, const TMouseWheel& wheel) {
    Image3MouseWheel(sender, wheel);
  };
  OnScroll = [this](TObject* sender) { FormScroll(sender); };
  PopupMenu1->Add("Copy shades", [this](TObject* /*sender*/) { CopyShades(); });
  PopupMenu1->Add("Export palette...", [this](TObject* /*sender*/) { ExportPalette(); });
  Image1->SetPopupMenu(PopupMenu1);
  Image2->SetPopupMenu(PopupMenu1);
  AddShortCut("Ctrl+C", [this](TObject* /*sender*/) { CopyPickColour(); });
  AddShortCut("Ctrl+G", [this](TObject* /*sender*/) { GoToColour(); });
  AddShortCut("Ctrl+O", [this](TObject* /*sender*/) { OpenPictureDialog(); });
  AddShortCut("Ctrl+Shift+S", [this](TObject* /*sender*/) { SaveAs(); });
  AddShortCut("Ctrl+Z", [this](TObject* /*sender*/) { Undo(); });
  AddShortCut("Ctrl+Shift+Z", [this](TObject* /*sender*/) { Redo(); });
  AddShortCut("Ctrl+Y", [this](TObject* /*sender*/) { Redo(); });
  OnDropFiles = [this](TObject* /*sender*/, const std::vector<std::string>& files) {
    OpenDroppedFiles(files);
  };
}

void TForm1::Button1Click(TObject* /*Sender*/) {
  RunOnNewWorkImage(
      [this] {
        // Always the full cube, whatever size a zoom has left the view at.
        // The generator writes every byte of it.
        auto cube = TBitmap::Unfilled(kCubeSide, kCubeSide, TPixelFormat::pf24bit);
        Image3->Picture().Clear();
        FDocument.ReleaseShown();
        return cube;
      },
      [](TBitmap& cube, const ProgressCallback& progress) { GenerateCube(cube, progress); },
      TPictureOrigin{});
}

// The chosen colour becomes the picked colour and the colour-info window shows it; the pick's
// position stays.
void TForm1::Button2Click(TObject* /*Sender*/) {
  if (ColorDialog1->Execute()) {
    SetPickColor(ColorDialog1->Color());
    FLinks.showChannels(ColorDialog1->Color());
  }
}
