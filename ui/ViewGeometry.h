#pragma once

#include "engine/CubeGenerator.h"

#include <algorithm>
#include <array>
#include <cstdint>

// The main window's three coordinate spaces:
// - content coordinates: the window's unscrolled client area, in which scroll positions
//   count; the image view starts at kViewLeft and at the top edge;
// - picture pixels: pixels of the shown picture, as the image view reports mouse positions;
//   above 100 % each is a block of magnification x magnification content pixels;
// - thumbnail pixels: the navigator's picture, a tenth of the cube's picture pixels; other
//   pictures are scaled by their own factor (ThumbLayout).
inline constexpr int kViewLeft = 136;
inline constexpr int kThumbFactor = 10;
// The navigator's thumbnail is square; the cube shrinks to it exactly as the 10 % zoom does.
inline constexpr int kThumbSide = kCubeSide / kThumbFactor;

// Content to picture rounds down, so that every content pixel of a block names its pixel, and
// picture to content gives the block's top-left pixel.
inline int FloorDivide(int value, int divisor) {
  return (value >= 0 ? value : value - (divisor - 1)) / divisor;
}
inline int ContentToPictureX(int contentX, int magnification = 1) {
  return FloorDivide(contentX - kViewLeft, magnification);
}
inline int PictureToContentX(int pictureX, int magnification = 1) {
  return pictureX * magnification + kViewLeft;
}
inline int ContentToPictureY(int contentY, int magnification = 1) {
  return FloorDivide(contentY, magnification);
}
inline int PictureToContentY(int pictureY, int magnification = 1) {
  return pictureY * magnification;
}

// The magnifications above 100 %, 200 to 3200 %, smallest first.
inline constexpr std::array<int, 5> kMagnifications{2, 4, 8, 16, 32};

// The scroll, in content pixels, of a turn of the wheel or a touchpad along one axis, in the
// sense of the turn (positive: up or left): three rows of 40 pixels a notch of 120, that is a
// pixel per angle unit; a touchpad's own pixels where it gives them.
inline constexpr int kWheelNotch = 120;
inline constexpr int kWheelRowPixels = 40;
inline constexpr int kWheelRowsPerNotch = 3;
inline int WheelScrollPixels(int angle, int pixels) {
  if (pixels != 0) {
    return pixels;
  }
  return static_cast<int>(std::int64_t{angle} * kWheelRowsPerNotch * kWheelRowPixels / kWheelNotch);
}

// The scroll position along one axis that keeps the point under the pointer in place across a
// zoom: the view starts at viewStart (content pixels) and spans oldSide view pixels before the
// zoom and newSide after it, and the pointer is pointerInView view pixels from its start.
// Levels whose sides are whole multiples of each other keep the same picture pixel under it.
inline int AnchoredScrollPosition(int position, int viewStart, int pointerInView, int oldSide,
                                  int newSide) {
  const int pointerInClient = viewStart + pointerInView - position;
  const auto newPointerInView =
      static_cast<int>(std::int64_t{pointerInView} * newSide / std::max(oldSide, 1));
  return viewStart + newPointerInView - pointerInClient;
}
// A picture's size, picture pixels.
struct PictureSize {
  int width;
  int height;
  friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// A zoom level's size of a picture shown at full size: each side at percent / 100, truncated,
// but never below one pixel, so that a small picture stays in sight at every level.
inline PictureSize ZoomedSize(int percent, const PictureSize& full) {
  const auto scaled = [percent](int side) {
    return std::max(static_cast<int>(std::int64_t{percent} * side / 100), std::min(side, 1));
  };
  return {scaled(full.width), scaled(full.height)};
}

// Where a picture of width x height sits on the navigator's thumbnail. Its longer side spans
// what the cube's 4096 pixels span at the cube's factor of 10, so the cube keeps that factor
// and every picture fills the thumbnail along its longer side, keeping its proportions; it is
// centred, with white around it. In thumbnail pixels, except the picture's own size.
struct ThumbLayout {
  int pictureWidth;
  int pictureHeight;
  int left;
  int top;
  int width;
  int height;
  friend bool operator==(const ThumbLayout&, const ThumbLayout&) = default;

  // Picture pixels to thumbnail pixels and back, lengths or offsets from the picture's corner;
  // both truncate toward zero.
  int ToThumb(int picturePixels) const {
    return static_cast<int>(std::int64_t{picturePixels} * kCubeSide /
                            (std::int64_t{kThumbFactor} * LongerSide()));
  }
  int ToPicture(int thumbPixels) const {
    return static_cast<int>(std::int64_t{thumbPixels} * kThumbFactor * LongerSide() / kCubeSide);
  }
  int LongerSide() const { return std::max({pictureWidth, pictureHeight, 1}); }
};

// ASSUMPTION: both sides are at least 1.
inline ThumbLayout ThumbLayoutFor(const PictureSize& picture) {
  ThumbLayout layout{picture.width, picture.height, 0, 0, 0, 0};
  // A side too short to reach a whole thumbnail pixel still shows as one.
  layout.width = std::max(1, layout.ToThumb(picture.width));
  layout.height = std::max(1, layout.ToThumb(picture.height));
  layout.left = (kThumbSide - layout.width) / 2;
  layout.top = (kThumbSide - layout.height) / 2;
  return layout;
}

// The cube's layout: the whole thumbnail, a factor of 10. Also the layout before any picture.
inline ThumbLayout CubeThumbLayout() {
  return ThumbLayoutFor({kCubeSide, kCubeSide});
}

// A picture pixel (x or y) for a thumbnail pixel: the one the press points at, kept on the
// picture when the press is on the white around it.
inline int ThumbToPictureX(int thumbX, const ThumbLayout& layout) {
  return std::clamp(layout.ToPicture(thumbX - layout.left), 0, layout.pictureWidth - 1);
}
inline int ThumbToPictureY(int thumbY, const ThumbLayout& layout) {
  return std::clamp(layout.ToPicture(thumbY - layout.top), 0, layout.pictureHeight - 1);
}

// The picture column at the client area's left edge for a horizontal scroll position
// (content coordinates); 0 while part of the controls column is in view.
inline int FirstShownPictureColumn(int horzPosition, int magnification = 1) {
  return std::max(0, ContentToPictureX(horzPosition, magnification));
}

// The navigator's frame, in thumbnail pixels: w x h centred on (cx, cy).
struct ViewFrame {
  int cx;
  int cy;
  int w;
  int h;
  friend bool operator==(const ViewFrame&, const ViewFrame&) = default;
};

// The frame for the main window's outer size (screen pixels, shown 1:1 as picture pixels, or
// `magnification` of them to a picture pixel), centred on thumbnail point (cx, cy).
inline ViewFrame FrameCentredOn(int cx, int cy, int outerWidth, int outerHeight,
                                const ThumbLayout& layout = CubeThumbLayout(),
                                int magnification = 1) {
  return {cx, cy, layout.ToThumb(outerWidth / magnification),
          layout.ToThumb(outerHeight / magnification)};
}

// The frame over the part the main window shows: its top-left corner is the first shown
// picture column and row (from the scroll positions, content coordinates) in thumbnail pixels.
inline ViewFrame FrameOverShownPart(int horzPosition, int vertPosition, int outerWidth,
                                    int outerHeight, const ThumbLayout& layout = CubeThumbLayout(),
                                    int magnification = 1) {
  const int w = layout.ToThumb(outerWidth / magnification);
  const int h = layout.ToThumb(outerHeight / magnification);
  const int left =
      layout.left + layout.ToThumb(FirstShownPictureColumn(horzPosition, magnification));
  const int top = layout.top + layout.ToThumb(ContentToPictureY(vertPosition, magnification));
  return {left + w / 2, top + h / 2, w, h};
}
