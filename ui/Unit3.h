#pragma once

#include "engine/VisionDeficiency.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Timer.h"
#include "toolkit/graphics/Bitmap.h"
#include "ui/ControlTable.h"
#include "ui/ViewGeometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>

// What the navigator needs of the main window, handed over when the windows are created.
struct TNavigatorLinks {
  // Its outer size sizes the frame; a paint of it puts the frame back on the part it shows.
  TForm* mainWindow = nullptr;
  // The main window's working image; nullptr before the first.
  std::function<const TBitmap*()> workImage;
  // The size the thumbnail reduces the working image from (TForm1::TPictureOrigin).
  std::function<PictureSize()> fullSize;
  // Scrolls the main window so that picture pixel (x, y) is at its client area's top-left.
  std::function<void(int x, int y)> jump;
  // View pixels to a picture pixel across the main view: 1 up to 100 %.
  std::function<int()> magnification;
  // The colour-vision view the main view shows the picture through; the thumbnail shows it too.
  std::function<VisionView()> vision;
};

// The navigator: a thumbnail of the working image with a frame around the part the main
// window shows. Positions in this window are thumbnail pixels: the cube's picture pixels
// divided by 10, another picture's by its own factor (ThumbLayout).
class TForm3 : public TForm {
public:
  TForm3();

  void SetLinks(TNavigatorLinks links) { FLinks = std::move(links); }

  // The controls in the order the window makes them, and the F1 help of the window.
  static std::span<const TControlRow<TForm3>> Controls();
  static std::span<const THelpSection> HelpSections();

  TImage* Image1;  // the thumbnail, 409 x 409
  TCheckBox* CheckBox1;
  TCheckBox* CheckBox2;
  TCheckBox* CheckBox3;  // keeps the window above others while checked
  TTimer* Timer1;        // fades the window every 5 seconds

  void FormShow(TObject* Sender);
  // X, Y: thumbnail pixels.
  void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image1Click(TObject* Sender);
  void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Timer1Timer(TObject* Sender);
  void CheckBox3Click(TObject* Sender);

  // Redraws the snapshot with a red frame of w x h centred on (cx, cy), all in thumbnail
  // pixels. Before the first show the snapshot is blank and the thumbnail white. The frame
  // already on the thumbnail is not drawn again: the main window asks for it on every paint.
  void DrawViewFrame(std::int32_t cx, std::int32_t cy, std::int32_t w, std::int32_t h);
  void DrawViewFrame(const ViewFrame& frame) {
    DrawViewFrame(frame.cx, frame.cy, frame.w, frame.h);
  }

  // True from the first show on: from then every paint of the main window redraws the frame.
  bool ThumbReady() const { return FThumbReady; }
  // Where the snapshot's picture sits on the thumbnail; the cube's before any picture.
  const ThumbLayout& Layout() const { return FThumbLayout; }
  // Replaces the snapshot by one of the current working image, as the main window's
  // colour-vision view shows it, without a frame until the main window's next paint.
  void TakeSnapshot();
  // A new working image: while the navigator is open it takes the snapshot at once, and says
  // so; closed, it waits for its next opening.
  bool ShowNewPicture();
  // Frames the part the main window shows, from its scroll positions, outer size and
  // magnification; before the first show there is no thumbnail to frame.
  void ShowShownPart(int horzPosition, int vertPosition, int width, int height, int magnification);

private:
  void BindEvents();
  // Replaces the thumbnail's picture with a fresh white raster carrying the snapshot.
  void DrawThumbnail();

  std::int32_t FPressX = 0;  // thumbnail pixels
  std::int32_t FPressY = 0;
  // The main window's working image as of the last show, reduced to its place on the
  // thumbnail; empty if there was none.
  std::unique_ptr<TBitmap> FThumbBitmap;
  ThumbLayout FThumbLayout = CubeThumbLayout();
  bool FThumbReady = false;
  TNavigatorLinks FLinks;
  // The frame the thumbnail shows now; none while it shows no frame.
  std::optional<ViewFrame> FShownFrame;
};

extern TForm3* Form3;
