#include "Unit1.h"

#include "CubeGenerator.h"
#include "Exceptions.h"
#include "HelpWindow.h"
#include "Place.h"
#include "Unit2.h"
#include "ViewGeometry.h"

#include <string>

TForm1* Form1 = nullptr;

namespace {

TTrackBar* PlaceTrackBar(TForm& form, int top, int position) {
  TTrackBar* bar = Place<TTrackBar>(form, 0, top, 121, 45);
  bar->SetMax(100);
  bar->SetFrequency(10);
  bar->SetPosition(position);
  return bar;
}

}  // namespace

TForm1::TForm1() {
  SetCaption(kPlainCaption);
  SetBounds(372, 136, 728, 745);
  SetColor(clBtnFace);
  SetFont(TFont{"MS Sans Serif", -11, false});

  Image1 = Place<TImage>(*this, 8, 88, 50, 100);
  Image2 = Place<TImage>(*this, 64, 88, 50, 100);
  Image3 = Place<TImage>(*this, kViewLeft, 0, kCubeSide, kCubeSide);
  Image3->SetAutoSize(true);
  Gauge1 = Place<TGauge>(*this, 0, 376, 25, 313);
  Gauge1->SetKind(gkVerticalBar);
  Gauge1->SetForeColor(clBlue);
  Gauge1->SetMaxValue(16777216);
  Gauge1->SetProgress(0);
  Label1 = Place<TLabel>(*this, 32, 432, 31, 16);
  Label1->SetFont(TFont{"MS Sans Serif", -13, false});
  Label1->SetCaption("Time");
  Image4 = Place<TImage>(*this, 32, 536, 17, 150);
  Button1 = PlaceButton(*this, 8, 8, 75, "Set BitMap");
  Button2 = PlaceButton(*this, 8, 32, 75, "Button2");
  Button3 = PlaceButton(*this, 8, 56, 75, "Set Palette");
  Edit1 = PlaceEdit(*this, 8, 192, 65, "0");
  Edit2 = PlaceEdit(*this, 8, 216, 65, "100");
  TrackBar1 = PlaceTrackBar(*this, 248, 0);
  TrackBar2 = PlaceTrackBar(*this, 296, 100);
  Edit3 = PlaceEdit(*this, 8, 344, 33, "0");
  Edit4 = PlaceEdit(*this, 48, 344, 33, "0");
  Edit5 = PlaceEdit(*this, 88, 344, 33, "0");
  Button4 = PlaceButton(*this, 32, 376, 75, "Scan");
  Button5 = PlaceButton(*this, 32, 400, 75, "save");
  Button6 = PlaceButton(*this, 32, 456, 33, "75%");
  Button13 = PlaceButton(*this, 64, 456, 33, "100%");
  Button7 = PlaceButton(*this, 32, 480, 33, "50%");
  Button8 = PlaceButton(*this, 64, 480, 33, "25%");
  Button12 = PlaceButton(*this, 32, 504, 33, "10%");
  Button10 = PlaceButton(*this, 56, 544, 33, "Set");
  Button11 = PlaceButton(*this, 56, 568, 33, "Clc");
  Button9 = PlaceButton(*this, 56, 616, 65, "Навагатор");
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

  SetButtonHints();
  SetAccessibleNames();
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
  AddShortCut("F1", [this](TObject* /*sender*/) { ShowHelp(*this); });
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
        auto cube = std::make_unique<TBitmap>(kCubeSide, kCubeSide, TPixelFormat::pf24bit);
        Image3->Picture().Clear();
        FDocument.ReleaseShown();
        return cube;
      },
      [](TBitmap& cube, const ProgressCallback& progress) { GenerateCube(cube, progress); },
      TPictureOrigin{});
}

// The chosen colour becomes the picked colour and Form2 shows it; the pick's position stays.
void TForm1::Button2Click(TObject* /*Sender*/) {
  if (ColorDialog1->Execute()) {
    SetPickColor(ColorDialog1->Color());
    Form2->ShowChannels(ColorDialog1->Color());
  }
}
