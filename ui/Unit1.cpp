#include "ui/Unit1.h"

#include "toolkit/ScreenColourPick.h"
#include "ui/Place.h"

#include <utility>

// The main window made from its table of controls, its parts made and its events bound to
// them.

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

  MakeParts();
  BindEvents();
}

void TForm1::MakeParts() {
  FCaption.emplace(*this, FDocument, FLinks);
  FNavigator.emplace(*this, *Image3, FLinks, *FCaption);
  FPick.emplace(FDocument, *Image3, ColourPick::TChannelBoxes{*Edit3, *Edit4, *Edit5}, FLinks);
  FCross.emplace(*this, *Image3, *FPick);
  FZoom.emplace(FDocument, *this, *Image3, *FCross, *FPick);
  FKeys.emplace(FDocument, *this, *Image3, *FCross, *FZoom, *FPick);
  FFinder.emplace(FDocument, *this, *Image3, *FCross, *FPick, FLinks);
  FShades.emplace(ShadeStrips::TControls{*Image1, *Image2, *Image4, *Edit1, *Edit2, *SaveDialog1},
                  *FPick);
  FOperations.emplace(FDocument, *this, *Image3, *Gauge1, *Label1,
                      LongOperations::TScanBoxes{*Edit1, *Edit2, *Edit3, *Edit4, *Edit5},
                      *FCaption);
  FFiles.emplace(FDocument, *this, *Image3, *OpenDialog1, *SaveDialog2, *FCaption, *FNavigator);
  FHistory.emplace(FDocument, *this, *Image3, *FCaption, *FNavigator);
  FColoursOnCube.emplace(FDocument, *FOperations, FLinks);
  FVision.emplace(FDocument, *Image3, *FCaption, *FNavigator, *FPick, *FOperations, FLinks);
  FScreenPick.emplace(*FPick, PickColourFromScreen);
  FBackground.emplace(FDocument, FLinks);
  FContrastMap.emplace(FDocument, *FBackground, *FOperations);
  FColours.emplace(FDocument, FLinks);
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
  PopupMenu1->Add("Copy shades", [this](TObject* /*sender*/) { FShades->CopyShades(); });
  PopupMenu1->Add("Export palette...", [this](TObject* /*sender*/) { FShades->ExportPalette(); });
  Image1->SetPopupMenu(PopupMenu1);
  Image2->SetPopupMenu(PopupMenu1);
  AddShortCut("Ctrl+C", [this](TObject* /*sender*/) { FPick->CopyPickColour(); });
  AddShortCut("Ctrl+G", [this](TObject* /*sender*/) { GoToColour(); });
  AddShortCut("Ctrl+Shift+G", [this](TObject* /*sender*/) { GoToNearestColour(); });
  AddShortCut("Ctrl+O", [this](TObject* /*sender*/) { FFiles->OpenPictureDialog(); });
  AddShortCut("Ctrl+Shift+S", [this](TObject* /*sender*/) { SaveAs(); });
  AddShortCut("Ctrl+Z", [this](TObject* /*sender*/) { Undo(); });
  AddShortCut("Ctrl+Shift+Z", [this](TObject* /*sender*/) { Redo(); });
  AddShortCut("Ctrl+Y", [this](TObject* /*sender*/) { Redo(); });
  AddShortCut("Ctrl+Shift+U", [this](TObject* /*sender*/) { ShowPictureColoursOnCube(); });
  for (const auto& [keys, type] :
       {std::pair{"Alt+1", VisionType::Normal}, std::pair{"Alt+2", VisionType::Protan},
        std::pair{"Alt+3", VisionType::Deutan}, std::pair{"Alt+4", VisionType::Tritan},
        std::pair{"Alt+5", VisionType::Achromatopsia}}) {
    // A copy, not the binding: clang before 16 (and so clang-tidy) cannot capture a binding.
    AddShortCut(keys, [this, chosen = type](TObject* /*sender*/) { ChooseVision(chosen); });
  }
  AddShortCut("Alt+Up", [this](TObject* /*sender*/) { FVision->StepSeverity(1); });
  AddShortCut("Alt+Down", [this](TObject* /*sender*/) { FVision->StepSeverity(-1); });
  AddShortCut("Ctrl+Shift+D", [this](TObject* /*sender*/) { BakeView(); });
  AddShortCut("Ctrl+Shift+F", [this](TObject* /*sender*/) { FVision->ScanConfusable(); });
  AddShortCut("Ctrl+B", [this](TObject* /*sender*/) { FBackground->AskForBackground(); });
  AddShortCut("Ctrl+K", [this](TObject* /*sender*/) { MapReadableColours(); });
  AddShortCut("Ctrl+Shift+E", [this](TObject* /*sender*/) { FColours->AddMainColours(); });
  OnDropFiles = [this](TObject* /*sender*/, const std::vector<std::string>& files) {
    OpenDroppedFiles(files);
  };
}

void TForm1::FormResize(TObject* /*Sender*/) {
  FZoom->FollowResize();
}
void TForm1::FormPaint(TObject* /*Sender*/) {
  FNavigator->ShowShownPart();
}
void TForm1::FormScroll(TObject* /*Sender*/) {
  FPick->ShowUnderPointer();
}

void TForm1::Button1Click(TObject* /*Sender*/) {
  FOperations->MakeCube();
}
void TForm1::Button2Click(TObject* /*Sender*/) {
  FPick->ChooseInDialog(*ColorDialog1);
}
void TForm1::Button3Click(TObject* /*Sender*/) {
  FShades->DrawShadeStrips();
}
void TForm1::Button4Click(TObject* /*Sender*/) {
  FOperations->Scan();
}
void TForm1::Button5Click(TObject* /*Sender*/) {
  FFiles->SaveShownPicture("pal.bmp");
}
void TForm1::Button13Click(TObject* /*Sender*/) {
  FZoom->ZoomTo(100);
}
void TForm1::Button6Click(TObject* /*Sender*/) {
  FZoom->ZoomTo(75);
}
void TForm1::Button7Click(TObject* /*Sender*/) {
  FZoom->ZoomTo(50);
}
void TForm1::Button8Click(TObject* /*Sender*/) {
  FZoom->ZoomTo(25);
}
void TForm1::Button12Click(TObject* /*Sender*/) {
  FZoom->ZoomTo(10);
}
void TForm1::Button9Click(TObject* /*Sender*/) {
  FNavigator->Open();
}
void TForm1::Button10Click(TObject* /*Sender*/) {
  FShades->UpdateSwatch();
}
void TForm1::Button11Click(TObject* /*Sender*/) {
  FShades->ClearSwatch();
}
void TForm1::TrackBar1Change(TObject* /*Sender*/) {
  FShades->FollowTrackBar(*TrackBar1, *Edit1);
}
void TForm1::TrackBar2Change(TObject* /*Sender*/) {
  FShades->FollowTrackBar(*TrackBar2, *Edit2);
}

void TForm1::Image3MouseDown(TObject* /*Sender*/, TMouseButton Button, TShiftState Shift, int X,
                             int Y) {
  if (Button == TMouseButton::mbRight) {
    FCross->StartPan(X, Y);
  }
  if (Button == TMouseButton::mbLeft) {
    if ((Shift & ssShift) != 0) {
      FBackground->PickAt(X, Y);
    } else {
      FPick->PickAt(X, Y);
    }
  }
}
void TForm1::Image3MouseMove(TObject* /*Sender*/, TShiftState /*Shift*/, int X, int Y) {
  FCross->MouseMove(X, Y);
}
void TForm1::Image3MouseUp(TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/,
                           int /*X*/, int /*Y*/) {
  if (Button == TMouseButton::mbRight) {
    FCross->EndPan();
  }
}
void TForm1::Image3KeyDown(TObject* /*Sender*/, TKey Key, TShiftState Shift) {
  FKeys->KeyDown(Key, Shift);
}
void TForm1::Image3MouseWheel(TObject* /*Sender*/, const TMouseWheel& Wheel) {
  if ((Wheel.shift & ssCtrl) != 0) {
    FZoom->ZoomByWheel(Wheel);
  } else {
    FCross->ScrollByWheel(Wheel);
  }
}
