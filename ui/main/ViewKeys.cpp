#include "ui/main/ViewKeys.h"

#include "ui/ViewGeometry.h"

#include <algorithm>

ViewKeys::ViewKeys(const PictureDocument& document, TForm& form, const TImage& view,
                   CrossAndPan& cross, ViewZoom& zoom, ColourPick& pick)
    : document_(document), form_(form), view_(view), cross_(cross), zoom_(zoom), pick_(pick) {}

void ViewKeys::KeyDown(TKey key, TShiftState shift) {
  if ((shift & ssCtrl) != 0) {
    switch (key) {
      case TKey::vkPlus:
        zoom_.StepByKey(1);
        break;
      case TKey::vkMinus:
        zoom_.StepByKey(-1);
        break;
      case TKey::vk0:
        zoom_.ZoomTo(100);
        break;
      default:
        break;
    }
    return;
  }
  const int step = (shift & ssShift) != 0 ? 10 : 1;
  // Before the first move the crosshair has no position: it starts at the picture's corner.
  const int x = std::max(cross_.CrossX(), 0);
  const int y = std::max(cross_.CrossY(), 0);
  const TBitmap& picture = document_.Shown();
  const int lastX = std::max(picture.Width() - 1, 0);
  const int lastY = std::max(picture.Height() - 1, 0);
  const auto moveTo = [&](int toX, int toY) {
    cross_.MoveCross(std::clamp(toX, 0, lastX), std::clamp(toY, 0, lastY));
    ScrollIntoView(cross_.CrossX(), cross_.CrossY());
  };
  switch (key) {
    case TKey::vkLeft:
      moveTo(x - step, y);
      break;
    case TKey::vkRight:
      moveTo(x + step, y);
      break;
    case TKey::vkUp:
      moveTo(x, y - step);
      break;
    case TKey::vkDown:
      moveTo(x, y + step);
      break;
    case TKey::vkReturn:
    case TKey::vkSpace:
      pick_.PickAt(x, y);
      break;
    default:
      break;
  }
}

// The whole block of a magnified pixel comes into view.
void ViewKeys::ScrollIntoView(int x, int y) {
  const int m = view_.Magnification();
  const int contentX = PictureToContentX(x, m);
  const int contentY = PictureToContentY(y, m);
  TControlScrollBar& horz = form_.HorzScrollBar();
  TControlScrollBar& vert = form_.VertScrollBar();
  if (contentX < horz.Position()) {
    horz.SetPosition(contentX);
  } else if (contentX + m > horz.Position() + form_.ClientWidth()) {
    horz.SetPosition(contentX + m - form_.ClientWidth());
  }
  if (contentY < vert.Position()) {
    vert.SetPosition(contentY);
  } else if (contentY + m > vert.Position() + form_.ClientHeight()) {
    vert.SetPosition(contentY + m - form_.ClientHeight());
  }
}
