#pragma once

#include <algorithm>

// The main window's three coordinate spaces:
// - content coordinates: the window's unscrolled client area, in which scroll positions
//   count; the image view starts at kViewLeft and at the top edge;
// - picture pixels: pixels of the shown picture, as the image view reports mouse positions;
// - thumbnail pixels: the navigator's picture, a tenth of picture pixels.
inline constexpr int kViewLeft = 136;
inline constexpr int kThumbFactor = 10;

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
