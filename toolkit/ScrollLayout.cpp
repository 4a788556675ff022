#include "toolkit/ScrollLayout.h"

#include <algorithm>

ScrollLayout ScrollLayout::Compute(int areaWidth, int areaHeight, int horzRange, int vertRange,
                                   int barThickness) {
  ScrollLayout layout;
  layout.HorzVisible = horzRange > areaWidth;
  layout.VertVisible = vertRange > areaHeight;
  // A shown bar takes room from the other axis, which may then need its bar too. Two passes
  // settle it: a bar added by the second pass finds the other one already shown.
  if (layout.HorzVisible) {
    layout.VertVisible = layout.VertVisible || vertRange > areaHeight - barThickness;
  }
  if (layout.VertVisible) {
    layout.HorzVisible = layout.HorzVisible || horzRange > areaWidth - barThickness;
  }
  layout.ClientWidth = std::max(0, areaWidth - (layout.VertVisible ? barThickness : 0));
  layout.ClientHeight = std::max(0, areaHeight - (layout.HorzVisible ? barThickness : 0));
  return layout;
}

int ClampScrollPosition(int position, int range, int clientExtent) {
  return std::clamp(position, 0, std::max(0, range - clientExtent));
}
