#pragma once

#include "toolkit/Image.h"
#include "ui/ViewGeometry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

// The zoom levels as one scale: the five buttons' percentages, smallest first (levels 0 to
// kFullSizeLevel), then the magnifications above 100 % (kMagnifications) a picture can take.
inline constexpr std::array<std::uint8_t, 5> kZoomPercents{10, 25, 50, 75, 100};
inline constexpr int kFullSizeLevel = std::ssize(kZoomPercents) - 1;

// The level of a view magnified `magnification` times (1: not at all) over a picture zoomed to
// `percent`: a magnification's own level, else the button level at or below the percentage.
inline int ZoomLevelOf(int magnification, std::uint8_t percent) {
  const auto magnified = std::ranges::find(kMagnifications, magnification);
  if (magnified != kMagnifications.end()) {
    return kFullSizeLevel + 1 + static_cast<int>(magnified - kMagnifications.begin());
  }
  return static_cast<int>(std::ranges::upper_bound(kZoomPercents, percent) -
                          kZoomPercents.begin()) -
         1;
}

// The top level for a shown picture whose longer side is `longerSide` (0: no pixels to
// magnify): only as far as the view can grow.
inline int TopZoomLevel(int longerSide) {
  if (longerSide <= 0) {
    return kFullSizeLevel;
  }
  const auto fitting = std::ranges::count_if(kMagnifications, [longerSide](int m) {
    return std::int64_t{longerSide} * m <= TImage::kMaxSide;
  });
  return kFullSizeLevel + static_cast<int>(fitting);
}
