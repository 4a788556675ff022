#pragma once

#include "toolkit/Button.h"
#include "toolkit/ColorDialog.h"
#include "toolkit/Edit.h"
#include "toolkit/FileDialog.h"
#include "toolkit/Form.h"
#include "toolkit/Gauge.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/TrackBar.h"
#include "toolkit/graphics/Bitmap.h"
#include "ui/ControlTable.h"
#include "ui/MainWindowLinks.h"
#include "ui/PictureDocument.h"
#include "ui/UndoHistory.h"
#include "ui/main/ColourFinder.h"
#include "ui/main/ColourPick.h"
#include "ui/main/ContrastBackground.h"
#include "ui/main/ContrastMapCommand.h"
#include "ui/main/CrossAndPan.h"
#include "ui/main/LongOperations.h"
#include "ui/main/NavigatorSide.h"
#include "ui/main/PictureCaption.h"
#include "ui/main/PictureColours.h"
#include "ui/main/PictureColoursOnCube.h"
#include "ui/main/PictureFiles.h"
#include "ui/main/PictureHistory.h"
#include "ui/main/ScreenColourPick.h"
#include "ui/main/ShadeStrips.h"
#include "ui/main/ViewKeys.h"
#include "ui/main/ViewZoom.h"
#include "ui/main/VisionViews.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The main window: the colour cube view, the controls column and the working image. It holds
// the controls and their handlers; each handler hands its work to the part that owns that
// concern (ui/main/).
class TForm1 : public TForm {
public:
  TForm1();

  void SetLinks(TMainWindowLinks links) { FLinks = std::move(links); }

  // The controls in the order the window makes them, and the F1 help of the window.
  static std::span<const TControlRow<TForm1>> Controls();
  static std::span<const THelpSection> HelpSections();

  TImage* Image1;  // lighter shade strip
  TImage* Image2;  // darker shade strip
  TImage* Image3;  // the main view of the shown picture
  TGauge* Gauge1;
  TLabel* Label1;  // elapsed time of the last long operation
  TImage* Image4;  // swatch
  TButton* Button1;
  TButton* Button2;
  TButton* Button3;
  TEdit* Edit1;  // start percentage
  TEdit* Edit2;  // end percentage
  TTrackBar* TrackBar1;
  TTrackBar* TrackBar2;
  TEdit* Edit3;  // red channel
  TEdit* Edit4;  // green channel
  TEdit* Edit5;  // blue channel
  TButton* Button4;
  TButton* Button5;
  TButton* Button6;
  TButton* Button13;
  TButton* Button7;
  TButton* Button8;
  TButton* Button12;
  TButton* Button10;
  TButton* Button11;
  TButton* Button9;
  TColorDialog* ColorDialog1;
  // The shade strips' menu: "Copy shades" and "Export palette...".
  TPopupMenu* PopupMenu1;
  TSaveDialog* SaveDialog1;  // where "Export palette..." writes
  TOpenDialog* OpenDialog1;  // opens a picture
  TSaveDialog* SaveDialog2;  // where "Save as" writes the shown picture

  void FormResize(TObject* Sender);
  void FormPaint(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void Button3Click(TObject* Sender);
  void Button4Click(TObject* Sender);
  void Button5Click(TObject* Sender);
  void Button6Click(TObject* Sender);
  void Button7Click(TObject* Sender);
  void Button8Click(TObject* Sender);
  void Button12Click(TObject* Sender);
  void Button13Click(TObject* Sender);
  void Button9Click(TObject* Sender);
  void Button10Click(TObject* Sender);
  void Button11Click(TObject* Sender);
  void TrackBar1Change(TObject* Sender);
  void TrackBar2Change(TObject* Sender);
  void Image3MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image3MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Image3MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image3KeyDown(TObject* Sender, TKey Key, TShiftState Shift);
  // The wheel scrolls, with Shift sideways; with Ctrl it zooms around the pointer.
  void Image3MouseWheel(TObject* Sender, const TMouseWheel& Wheel);
  // Every scroll: the colour under the mouse follows the picture pixel now under it.
  void FormScroll(TObject* Sender);

  // The commands start-up and the tests give, as the parts below carry them out.
  void OpenPicture(const std::string& fileName) { FFiles->OpenPicture(fileName); }
  void OpenDroppedFiles(const std::vector<std::string>& files) { FFiles->OpenDroppedFiles(files); }
  void SaveAs() { FFiles->SaveAs(); }
  void Undo() { FHistory->Undo(); }
  void Redo() { FHistory->Redo(); }
  void GoToColour() { FFinder->GoToColour(); }
  void ShowPictureColoursOnCube() { FColoursOnCube->Show(); }
  void GoToNearestColour() { FFinder->GoToNearestColour(); }
  void MapReadableColours() { FContrastMap->MapReadableColours(); }
  void ChooseColour(TColor colour) { FPick->Choose(colour); }
  void AddMainColours(int count) { FColours->AddMainColours(count); }
  void DrawCross() { FCross->DrawCross(); }
  void ZoomTo(std::uint8_t percent) { FZoom->ZoomTo(percent); }
  void MagnifyTo(int magnification) { FZoom->MagnifyTo(magnification); }
  void GoToPoint(std::int32_t x, std::int32_t y) { FNavigator->GoToPoint(x, y); }
  void ChooseVision(VisionType type) { FVision->Choose(type); }
  void BakeView() { FVision->BakeView(); }
  void PickFromScreen() { FScreenPick->PickFromScreen(); }

  using TPictureOrigin = PictureDocument::TPictureOrigin;
  using TWorkState = PictureDocument::TWorkState;
  // The full-resolution image of the last generation, scan or opened picture; nullptr before
  // the first.
  const TBitmap* WorkBitmap() const { return FDocument.WorkPicture(); }
  TColor PickColor() const { return FPick->PickColor(); }
  const std::optional<TColor>& Background() const { return FBackground->Background(); }
  const TPictureOrigin& Origin() const { return FDocument.Origin(); }
  const UndoHistory<TWorkState>& History() const { return FDocument.History(); }
  // The colour-vision view the picture is shown through.
  const VisionView& Vision() const { return FDocument.Vision(); }

  // The caption while it names no picture.
  static constexpr const char* kPlainCaption = PictureCaption::kPlainCaption;

private:
  // The parts, made once the controls they drive exist.
  void MakeParts();
  void BindEvents();

  PictureDocument FDocument;
  // Set after the windows are made; the parts read it through a reference.
  TMainWindowLinks FLinks;
  std::optional<PictureCaption> FCaption;
  std::optional<NavigatorSide> FNavigator;
  std::optional<ColourPick> FPick;
  std::optional<CrossAndPan> FCross;
  std::optional<ViewZoom> FZoom;
  std::optional<ViewKeys> FKeys;
  std::optional<ColourFinder> FFinder;
  std::optional<ShadeStrips> FShades;
  std::optional<LongOperations> FOperations;
  std::optional<PictureFiles> FFiles;
  std::optional<PictureHistory> FHistory;
  std::optional<PictureColoursOnCube> FColoursOnCube;
  std::optional<VisionViews> FVision;
  std::optional<ScreenColourPick> FScreenPick;
  std::optional<ContrastBackground> FBackground;
  std::optional<ContrastMapCommand> FContrastMap;
  std::optional<PictureColours> FColours;
};

extern TForm1* Form1;
