#pragma once

#include "toolkit/Events.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "ui/PictureDocument.h"
#include "ui/main/ColourPick.h"
#include "ui/main/CrossAndPan.h"

#include <cstdint>

// The view's zoom: the buttons' levels and the magnifications as one scale, stepped by the
// wheel and the keys around a point, and the full size a resize of the window restores.
class ViewZoom {
public:
  ViewZoom(PictureDocument& document, TForm& form, TImage& view, CrossAndPan& cross,
           ColourPick& pick);

  // Shows the working image at percent/100 of the original picture's width and height (the
  // opened picture's, 4096 x 4096 for the cube and before any working image), not of the
  // working image's own: a scan of a zoomed picture zooms as the picture it came from.
  void ZoomTo(std::uint8_t percent);
  // Shows the picture at 100 %, as ZoomTo(100) leaves it, with each picture pixel a block of
  // magnification x magnification view pixels (kMagnifications).
  void MagnifyTo(int magnification);
  // Ctrl + wheel: a step for each whole notch, gathered from partial turns, around the pointer.
  void ZoomByWheel(const TMouseWheel& wheel);
  // Ctrl with + or -: today's five levels keep the scroll positions; a step from or to a
  // magnification keeps the crosshair's picture pixel in place.
  void StepByKey(int steps);
  // Only a change of the window's own size restores the full-size picture, without the
  // crosshair until the next move; a scroll bar that a zoom shows or hides must not undo that
  // zoom.
  void FollowResize();

private:
  int CurrentLevel() const;
  // The level `steps` on from the current one, within those there are.
  int LevelAfter(int steps) const;
  void Step(int steps);
  // Step, keeping the view pixel (viewX, viewY) under the same place of the client area.
  void StepAround(int steps, int viewX, int viewY);

  PictureDocument& document_;
  TForm& form_;
  TImage& view_;
  CrossAndPan& cross_;
  ColourPick& pick_;
  // Ctrl + wheel turns not yet a whole notch, toward one zoom step.
  int FWheelZoomAngle = 0;
  // The outer size FollowResize last restored the picture for; -1 until the first sizing.
  int FSizedWidth = -1;
  int FSizedHeight = -1;
};
