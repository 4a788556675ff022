#pragma once

#include "toolkit/Control.h"
#include "toolkit/Events.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/Picture.h"

#include <optional>

// An image view: shows its picture at its top-left corner, 1:1 or magnified, painting only the
// exposed part. Mouse positions are pixels of the picture.
// A left press captures the mouse: until its release every move reaches the view, even from
// outside it. With only the right button held, moves reach it only over the view, but the
// right release always reaches the view that saw the press.
class TImage : public TControl {
public:
  explicit TImage(TForm& owner);
  ~TImage() override;

  TPicture& Picture() { return picture_; }

  // While on, the view takes its picture's size whenever the picture has pixels.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  // Each picture pixel shown as a block of magnification x magnification view pixels (1: 1:1).
  // From kGridMagnification on, a line of one view pixel in kGridColour separates the
  // blocks, taking each block's last column and row. A magnification changes only the view;
  // the picture, its canvas and its size stay as they are.
  static constexpr int kGridMagnification = 8;
  static constexpr TColor kGridColour{0x808080u};
  // The largest side, in view pixels, the view can take.
  static constexpr int kMaxSide = 16777215;
  int Magnification() const { return magnification_; }
  // ASSUMPTION: magnification >= 1, and the picture's sides times it stay within kMaxSide.
  void SetMagnification(int magnification);

  // Dashed lines over the whole picture at column x and row y, picture pixels (-1: no line on
  // that axis), inverted as TCanvas draws them with a red pen, psDash and pmNotXor from the
  // picture's edge: what the screen shows is the same, and the picture's pixels stay as they
  // are. They stay over every picture the view shows until they move.
  void SetCrosshair(int x, int y);

  // The picture pixel under the mouse pointer while the pointer is over the visible part of
  // the view; nothing otherwise.
  std::optional<TPoint> PointerPicturePoint() const;

  // The picture's canvas. A picture with no raster first gets a white raster of the view's
  // current size in the display's format.
  TCanvas& Canvas();

  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  // Unset, the turn goes on to the window.
  TMouseWheelEvent OnMouseWheel;
  // A left press released over the view, after OnMouseDown of that press.
  TNotifyEvent OnClick;
  // A key pressed while the view has the keyboard focus. The view is in no focus order: it
  // gets the focus only through SetFocus, and Tab then moves on from the control that had the
  // focus before it.
  TKeyEvent OnKeyDown;

private:
  void PictureReplaced();
  void FitToPicture();

  TPicture picture_;
  bool autoSize_ = false;
  int magnification_ = 1;
};
