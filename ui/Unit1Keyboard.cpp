#include "ui/Unit1.h"

#include "ui/ViewGeometry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

// The main view from the keyboard, once a pick has given it the focus: the crosshair moves by
// picture pixels, Enter or Space picks under it, and Ctrl with +, - or 0 zooms. The zoom steps
// are also the wheel's.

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
constexpr int kFullSizeLevel = std::ssize(kZoomLevels) - 1;

}  // namespace

void TForm1::Image3KeyDown(TObject* /*Sender*/, TKey Key, TShiftState Shift) {
  if ((Shift & ssCtrl) != 0) {
    switch (Key) {
      case TKey::vkPlus:
        StepZoomByKey(1);
        break;
      case TKey::vkMinus:
        StepZoomByKey(-1);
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
  const TBitmap& picture = FDocument.Shown();
  const int lastX = std::max(picture.Width() - 1, 0);
  const int lastY = std::max(picture.Height() - 1, 0);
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

// The whole block of a magnified pixel comes into view.
void TForm1::ScrollIntoView(int x, int y) {
  const int m = Image3->Magnification();
  const int contentX = PictureToContentX(x, m);
  const int contentY = PictureToContentY(y, m);
  TControlScrollBar& horz = HorzScrollBar();
  TControlScrollBar& vert = VertScrollBar();
  if (contentX < horz.Position()) {
    horz.SetPosition(contentX);
  } else if (contentX + m > horz.Position() + ClientWidth()) {
    horz.SetPosition(contentX + m - ClientWidth());
  }
  if (contentY < vert.Position()) {
    vert.SetPosition(contentY);
  } else if (contentY + m > vert.Position() + ClientHeight()) {
    vert.SetPosition(contentY + m - ClientHeight());
  }
}

int TForm1::CurrentZoomLevel() const {
  const auto magnification =
      std::find(kMagnifications.begin(), kMagnifications.end(), Image3->Magnification());
  if (magnification != kMagnifications.end()) {
    return kFullSizeLevel + 1 + static_cast<int>(magnification - kMagnifications.begin());
  }
  // The button level at or below the current one.
  const auto above = std::upper_bound(
      kZoomLevels.begin(), kZoomLevels.end(), FDocument.ZoomPercent(),
      [](std::uint8_t percent, const ZoomLevel& level) { return percent < level.percent; });
  return static_cast<int>(std::distance(kZoomLevels.begin(), above)) - 1;
}

int TForm1::TopZoomLevel() const {
  // Only pixels can be magnified, and only as far as the view can grow.
  const TBitmap& picture = FDocument.Shown();
  if (picture.Empty() || FDocument.WorkPicture() == nullptr) {
    return kFullSizeLevel;
  }
  const int side = std::max(picture.Width(), picture.Height());
  const auto fitting = std::ranges::count_if(
      kMagnifications, [side](int m) { return std::int64_t{side} * m <= TImage::kMaxSide; });
  return kFullSizeLevel + static_cast<int>(fitting);
}

int TForm1::ZoomLevelAfter(int steps) const {
  return std::clamp(CurrentZoomLevel() + steps, 0, TopZoomLevel());
}

void TForm1::StepZoom(int steps) {
  const int target = ZoomLevelAfter(steps);
  if (target <= kFullSizeLevel) {
    (this->*kZoomLevels[static_cast<std::size_t>(target)].click)(this);
  } else {
    MagnifyTo(kMagnifications[static_cast<std::size_t>(target - kFullSizeLevel - 1)]);
  }
}

void TForm1::StepZoomAround(int steps, int viewX, int viewY) {
  const int oldWidth = Image3->Width();
  const int oldHeight = Image3->Height();
  const int horz = HorzScrollBar().Position();
  const int vert = VertScrollBar().Position();
  StepZoom(steps);
  ScrollTo(AnchoredScrollPosition(horz, Image3->Left(), viewX, oldWidth, Image3->Width()),
           AnchoredScrollPosition(vert, Image3->Top(), viewY, oldHeight, Image3->Height()));
  // A zoom that leaves the scroll as it was leaves the pointer over another pixel all the same.
  ShowUnderPointer();
}

void TForm1::StepZoomByKey(int steps) {
  if (CurrentZoomLevel() <= kFullSizeLevel && ZoomLevelAfter(steps) <= kFullSizeLevel) {
    StepZoom(steps);
    return;
  }
  const int m = Image3->Magnification();
  StepZoomAround(steps, std::max(FCrossX, 0) * m, std::max(FCrossY, 0) * m);
}
