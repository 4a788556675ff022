#pragma once

#include "Canvas.h"
#include "Control.h"
#include "Events.h"
#include "Picture.h"

// An image view: shows its picture 1:1 at its top-left corner, painting only the exposed
// part. Mouse positions are pixels of the picture.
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

  // The picture's canvas. A picture with no raster first gets a white raster of the view's
  // current size in the display's format.
  TCanvas& Canvas();

  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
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
};
