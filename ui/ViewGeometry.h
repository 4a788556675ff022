#pragma once

#include "CubeGenerator.h"

#include <algorithm>

// The main window's three coordinate spaces:
// - content coordinates: the window's unscrolled client area, in which scroll positions
//   count; the image view starts at kViewLeft and at the top edge;
// - picture pixels: pixels of the shown picture, as the image view reports mouse positions;
// - thumbnail pixels: the navigator's picture, a tenth of picture pixels.
inline constexpr int kViewLeft = 136;
inline constexpr int kThumbFactor = 10;
// The navigator's thumbnail is square; the cube shrinks to it exactly as the 10 % zoom does.
inline constexpr int kThumbSide = kCubeSide / kThumbFactor;

inline int ContentToPictureX(int contentX) {
  return contentX - kViewLeft;
}
inline int PictureToContentX(int pictureX) {
  return pictureX + kViewLeft;
}
inline int ContentToPictureY(int contentY) {
  return contentY;
}
inline int PictureToContentY(int pictureY) {
  return pictureY;
}
inline int PictureToThumb(int picturePixel) {
  return picturePixel / kThumbFactor;
}
inline int ThumbToPicture(int thumbPixel) {
  return thumbPixel * kThumbFactor;
}

// The picture column at the client area's left edge for a horizontal scroll position
// (content coordinates); 0 while part of the controls column is in view.
inline int FirstShownPictureColumn(int horzPosition) {
  return std::max(0, ContentToPictureX(horzPosition));
}

// The navigator's frame, in thumbnail pixels: w x h centred on (cx, cy).
struct ViewFrame {
  int cx;
  int cy;
  int w;
  int h;
  friend bool operator==(const ViewFrame&, const ViewFrame&) = default;
};

// The frame for the main window's outer size (screen pixels, shown 1:1 as picture pixels),
// centred on thumbnail point (cx, cy).
inline ViewFrame FrameCentredOn(int cx, int cy, int outerWidth, int outerHeight) {
  return {cx, cy, PictureToThumb(outerWidth), PictureToThumb(outerHeight)};
}

// The frame over the part the main window shows: its top-left corner is the first shown
// picture column and row (from the scroll positions, content coordinates) in thumbnail pixels.
inline ViewFrame FrameOverShownPart(int horzPosition, int vertPosition, int outerWidth,
                                    int outerHeight) {
  const int w = PictureToThumb(outerWidth);
  const int h = PictureToThumb(outerHeight);
  const int left = PictureToThumb(FirstShownPictureColumn(horzPosition));
  const int top = PictureToThumb(ContentToPictureY(vertPosition));
  return {left + w / 2, top + h / 2, w, h};
}
