#pragma once

#include "engine/StripShades.h"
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
#include "ui/ViewGeometry.h"

#include "engine/ProgressCallback.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The main window: the colour cube view, the controls column and the working image.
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
  // Ctrl+C: the picked colour as #RRGGBB to the clipboard.
  void CopyPickColour();
  // Ctrl+G: asks for a colour and picks its first pixel in row order.
  void GoToColour();
  // The strips' menu.
  void CopyShades();
  void ExportPalette();
  // Ctrl+O: asks for a picture file and opens it.
  void OpenPictureDialog();
  // Makes the picture in fileName the working image, shown at full size from its top-left
  // corner, with the file's name in the caption. A picture that cannot be opened changes
  // nothing.
  void OpenPicture(const std::string& fileName);
  // Files dropped on any of the windows: the first is opened.
  void OpenDroppedFiles(const std::vector<std::string>& files);
  // Ctrl+Shift+S: saves the shown picture under a name the user chooses, as PNG or BMP.
  void SaveAs();
  // Ctrl+Z: takes back the last change of the working image (a generation, a scan, an opened
  // picture), with the view's zoom and scroll as they were before it.
  void Undo();
  // Ctrl+Shift+Z, Ctrl+Y: does the last change taken back again.
  void Redo();

  // Shows the dashed crosshair lines at (FCrossX, FCrossY) over the whole shown picture, or
  // takes them away when shown; the picture's pixels never hold them.
  void DrawCross();
  // Shows the working image at percent/100 of the original picture's width and height (the
  // opened picture's, 4096 x 4096 for the cube and before any working image), not of the
  // working image's own: a scan of a zoomed picture zooms as the picture it came from.
  void ZoomTo(std::uint8_t percent);
  // Shows the picture at 100 %, as ZoomTo(100) leaves it, with each picture pixel a block of
  // magnification x magnification view pixels (kMagnifications).
  void MagnifyTo(int magnification);
  // Scrolls so that picture pixel (x, y) is at the client area's top-left, each scroll
  // position clamped to its range; the caption shows "x + y".
  void GoToPoint(std::int32_t x, std::int32_t y);
  // Redraws the lighter and darker strips of FPickColor, one row per percentage from Edit1's
  // value up to, not including, Edit2's; each view becomes as high as its rows.
  void DrawShadeStrips();
  // Stretches the lighter strip's picture into the swatch with point sampling.
  void UpdateSwatch();

  using TPictureOrigin = PictureDocument::TPictureOrigin;
  using TWorkState = PictureDocument::TWorkState;
  // The working picture, its origin, zoom and history; the view only shows its pixels.
  const PictureDocument& Document() const { return FDocument; }
  // The full-resolution image of the last generation, scan or opened picture; nullptr before
  // the first.
  const TBitmap* WorkBitmap() const { return FDocument.WorkPicture(); }
  TColor PickColor() const { return FPickColor; }
  const TPictureOrigin& Origin() const { return FDocument.Origin(); }
  const UndoHistory<TWorkState>& History() const { return FDocument.History(); }

  // The caption while it names no picture.
  static constexpr const char* kPlainCaption = "Form1";

private:
  void BindEvents();
  // The frame of the long operations that make a new working image ("Set BitMap", "Scan"):
  // resets the gauge; `prepare` reads its inputs and makes the new
  // image, and may refuse, leaving the working image as it was; `fill` then works on it with
  // the gauge counting its pixels, and the view shows the result and the label the time `fill`
  // took. The new image was made from `origin`.
  void RunOnNewWorkImage(const std::function<std::unique_ptr<TBitmap>()>& prepare,
                         const std::function<void(TBitmap&, const ProgressCallback&)>& fill,
                         const TPictureOrigin& origin);
  // Shows the document's picture in the view; the crosshair stays over it where it was.
  void ShowDocumentPicture();
  // The view's scroll positions, as the history keeps them.
  PictureDocument::TScrollPlace ScrollPlace();
  // Undo or Redo of the document, and the step it took shown as it was, scrolled as it was.
  void StepHistory(bool (PictureDocument::*step)(PictureDocument::TScrollPlace&));
  // The working image now comes from the document's origin; a caption that named `before`'s
  // picture names the new one's.
  void ShowOriginChange(const TPictureOrigin& before);
  // The caption names the working image's picture (or is the plain caption for none).
  void ShowOriginInCaption();
  // An opened picture, or a step taken back or done again, shows at once in an open navigator;
  // a generation or a scan waits for the navigator's next opening.
  void ShowNewPictureInNavigator();
  // Refuses, saying so, when the view shows no picture yet to `action` ("scan", "save").
  void RequireShownPicture(const std::string& action) const;
  // Saves the document's shown picture (no crosshair in it) as PNG or BMP by the name's
  // extension.
  void SaveShownPicture(const std::string& fileName);
  // Left press at (X, Y), picture pixels: picks the shown picture's own pixel there and shows
  // it, with the position, in the colour-info window.
  void PickColour(int X, int Y);
  // Makes colour the picked colour and writes its channels into the channel boxes.
  void SetPickColor(TColor colour);
  // A track bar's notification: its position into its box, then the strips and the swatch.
  void FollowTrackBar(const TTrackBar& bar, TEdit& box);
  // Shows the colour under the mouse in the colour-info window while that is shown.
  void ShowUnderCursor(int X, int Y);
  // Moves the crosshair to picture pixel (x, y), as a mouse move there without panning.
  void MoveCross(int x, int y);
  // Scrolls as little as needed to bring picture pixel (x, y) into the client area.
  void ScrollIntoView(int x, int y);
  // Runs a zoom button's handler, or above 100 % MagnifyTo, for the level `steps` away from the
  // current one.
  void StepZoom(int steps);
  // The zoom levels as one scale: the five buttons' (0 to kFullSizeLevel), then the
  // magnifications the shown picture can take.
  int CurrentZoomLevel() const;
  int TopZoomLevel() const;
  // The level `steps` on from the current one, within those there are.
  int ZoomLevelAfter(int steps) const;
  // StepZoom, keeping the view pixel (viewX, viewY) under the same place of the client area.
  void StepZoomAround(int steps, int viewX, int viewY);
  // Ctrl with + or -: today's five levels keep the scroll positions; a step from or to a
  // magnification keeps the crosshair's picture pixel in place.
  void StepZoomByKey(int steps);
  // Shows the colour under the mouse pointer, where it is over the view, in the colour-info
  // window.
  void ShowUnderPointer();

  // The crosshair's picture pixel; -1: no line on that axis yet.
  std::int32_t FCrossX = -1;
  std::int32_t FCrossY = -1;
  bool FCrossShown = false;
  TColor FPickColor = clBlack;
  bool FPanning = false;
  std::int32_t FPanX = 0;  // pan anchor, picture pixels
  std::int32_t FPanY = 0;
  // Ctrl + wheel turns not yet a whole notch, toward one zoom step.
  int FWheelZoomAngle = 0;
  // The strips as last drawn, for copying and exporting them.
  ShadeList FDrawnShades;
  // The outer size FormResize last restored the picture for; -1 until the first sizing.
  int FSizedWidth = -1;
  int FSizedHeight = -1;
  PictureDocument FDocument;
  TMainWindowLinks FLinks;
};

extern TForm1* Form1;
