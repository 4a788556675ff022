#pragma once

#include "TObject.h"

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

// The keys the toolkit reports; any other key is vkOther.
enum class TKey { vkLeft, vkRight, vkUp, vkDown, vkReturn, vkSpace, vkPlus, vkMinus, vk0, vkOther };
// shift holds ssShift, ssAlt and ssCtrl as held during the key press.
using TKeyEvent = std::function<void(TObject* sender, TKey key, TShiftState shift)>;
// files: full paths of the local files dropped, in the order the drag gave them.
using TDropFilesEvent = std::function<void(TObject* sender, const std::vector<std::string>& files)>;
