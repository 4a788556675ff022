#include "toolkit/ScreenFit.h"

#include <algorithm>
#include <cstdint>

namespace {

// left..left+extent moved into start..start+room, extent no larger than room.
int PlaceInside(int left, int extent, int start, int room) {
  return std::clamp(left, start, start + room - extent);
}

std::int64_t OverlapArea(const TRect& a, const TRect& b) {
  const std::int64_t width = std::min(a.Right, b.Right) - std::max(a.Left, b.Left);
  const std::int64_t height = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
  return width > 0 && height > 0 ? width * height : 0;
}

}  // namespace

TRect FitInside(const TRect& window, const TRect& area) {
  const int width = std::min(window.Width(), area.Width());
  const int height = std::min(window.Height(), area.Height());
  const int left = PlaceInside(window.Left, width, area.Left, area.Width());
  const int top = PlaceInside(window.Top, height, area.Top, area.Height());
  return {left, top, left + width, top + height};
}

std::size_t AreaToOpenOn(const TRect& window, const std::vector<TRect>& areas) {
  std::size_t best = 0;
  std::int64_t bestOverlap = 0;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const std::int64_t overlap = OverlapArea(window, areas[i]);
    if (overlap > bestOverlap) {
      best = i;
      bestOverlap = overlap;
    }
  }
  return best;
}
