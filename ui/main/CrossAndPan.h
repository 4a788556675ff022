#pragma once

#include "toolkit/Events.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "ui/main/ColourPick.h"

#include <cstdint>

// The crosshair over the view and moving the view: the crosshair follows the mouse, a right
// drag pans in steps, and the wheel scrolls.
class CrossAndPan {
public:
  CrossAndPan(TForm& form, TImage& view, ColourPick& pick);

  // The crosshair's picture pixel; -1: no line on that axis yet.
  std::int32_t CrossX() const { return FCrossX; }
  std::int32_t CrossY() const { return FCrossY; }
  // Shows the dashed crosshair lines at (FCrossX, FCrossY) over the whole shown picture, or
  // takes them away when shown; the picture's pixels never hold them.
  void DrawCross();
  // Moves the crosshair to picture pixel (x, y), as a mouse move there without panning.
  void MoveCross(int x, int y);
  // The crosshair goes with the old picture, until the next move.
  void HideCross();
  // A right press at picture pixel (x, y) starts panning, its release ends it.
  void StartPan(int x, int y);
  void EndPan();
  // A mouse move: the crosshair follows, and while panning, the view follows the drag.
  void MouseMove(int x, int y);
  // The wheel scrolls, with Shift sideways.
  void ScrollByWheel(const TMouseWheel& wheel);

private:
  TForm& form_;
  TImage& view_;
  ColourPick& pick_;
  std::int32_t FCrossX = -1;
  std::int32_t FCrossY = -1;
  bool FCrossShown = false;
  bool FPanning = false;
  std::int32_t FPanX = 0;  // pan anchor, picture pixels
  std::int32_t FPanY = 0;
};
