#include "Unit1.h"

#include "ViewGeometry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

// The main view from the keyboard, once a pick has given it the focus: the crosshair moves by
// picture pixels, Enter or Space picks under it, and Ctrl with +, - or 0 zooms.

namespace {

// The five zoom levels, smallest first, each with its button's handler.
struct ZoomLevel {
  std::uint8_t percent;
  void (TForm1::*click)(TObject* Sender);
};
constexpr std::array<ZoomLevel, 5> kZoomLevels{{{10, &TForm1::Button12Click},
                                                {25, &TForm1::Button8Click},
                                                {50, &TForm1::Button7Click},
                                                {75, &TForm1::Button6Click},
                                                {100, &TForm1::Button13Click}}};

}  // namespace

void TForm1::Image3KeyDown(TObject* /*Sender*/, TKey Key, TShiftState Shift) {
  if ((Shift & ssCtrl) != 0) {
    switch (Key) {
      case TKey::vkPlus:
        StepZoom(1);
        break;
      case TKey::vkMinus:
        StepZoom(-1);
        break;
      case TKey::vk0:
        Button13Click(this);
        break;
      default:
        break;
    }
    return;
  }
  const int step = (Shift & ssShift) != 0 ? 10 : 1;
  // Before the first move the crosshair has no position: it starts at the picture's corner.
  const int x = std::max(FCrossX, 0);
  const int y = std::max(FCrossY, 0);
  const TBitmap* picture = Image3->Picture().Bitmap();
  const int lastX = picture != nullptr ? std::max(picture->Width() - 1, 0) : 0;
  const int lastY = picture != nullptr ? std::max(picture->Height() - 1, 0) : 0;
  const auto moveTo = [&](int toX, int toY) {
    MoveCross(std::clamp(toX, 0, lastX), std::clamp(toY, 0, lastY));
    ScrollIntoView(FCrossX, FCrossY);
  };
  switch (Key) {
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
      Image3MouseDown(Image3, TMouseButton::mbLeft, 0, x, y);
      break;
    default:
      break;
  }
}

void TForm1::ScrollIntoView(int x, int y) {
  const int contentX = PictureToContentX(x);
  const int contentY = PictureToContentY(y);
  TControlScrollBar& horz = HorzScrollBar();
  TControlScrollBar& vert = VertScrollBar();
  if (contentX < horz.Position()) {
    horz.SetPosition(contentX);
  } else if (contentX >= horz.Position() + ClientWidth()) {
    horz.SetPosition(contentX - ClientWidth() + 1);
  }
  if (contentY < vert.Position()) {
    vert.SetPosition(contentY);
  } else if (contentY >= vert.Position() + ClientHeight()) {
    vert.SetPosition(contentY - ClientHeight() + 1);
  }
}

void TForm1::StepZoom(int steps) {
  // The level at or below the current one, then `steps` levels on, staying within the five.
  const auto above = std::upper_bound(
      kZoomLevels.begin(), kZoomLevels.end(), FZoomPercent,
      [](std::uint8_t percent, const ZoomLevel& level) { return percent < level.percent; });
  const auto target = std::clamp<std::ptrdiff_t>(
      std::distance(kZoomLevels.begin(), above) - 1 + steps, 0, std::ssize(kZoomLevels) - 1);
  (this->*kZoomLevels[static_cast<std::size_t>(target)].click)(this);
}
