#pragma once

#include "toolkit/graphics/TObject.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Keys and buttons held during a mouse event, as a bit set of TShiftFlag values.
enum TShiftFlag : std::uint8_t {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64,
};
using TShiftState = std::uint8_t;

using TNotifyEvent = std::function<void(TObject* sender)>;
// x, y are in the control's own pixels (for an image view: pixels of its picture).
using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;

// A turn of the mouse wheel, or a scroll on a touchpad, over a control.
struct TMouseWheel {
  // ssShift, ssAlt and ssCtrl as held during the turn.
  TShiftState shift = 0;
  // The turn in eighths of a degree, 120 a notch of most wheels; positive away from the user
  // (up) and to the right.
  int angleX = 0;
  int angleY = 0;
  // Where a touchpad reports the scroll in pixels, those pixels, in the sense of the angles;
  // otherwise both 0.
  int pixelsX = 0;
  int pixelsY = 0;
  // The pointer, in the control's own pixels (for an image view: pixels of its picture)...
  int x = 0;
  int y = 0;
  // ...and in the pixels of the control's surface (for a magnified image view, finer).
  int surfaceX = 0;
  int surfaceY = 0;
};
using TMouseWheelEvent = std::function<void(TObject* sender, const TMouseWheel& wheel)>;

// The keys the toolkit reports; any other key is vkOther.
enum class TKey { vkLeft, vkRight, vkUp, vkDown, vkReturn, vkSpace, vkPlus, vkMinus, vk0, vkOther };
// shift holds ssShift, ssAlt and ssCtrl as held during the key press.
using TKeyEvent = std::function<void(TObject* sender, TKey key, TShiftState shift)>;
// files: full paths of the local files dropped, in the order the drag gave them.
using TDropFilesEvent = std::function<void(TObject* sender, const std::vector<std::string>& files)>;
