#pragma once

#include "toolkit/graphics/Colour.h"
#include "toolkit/graphics/Geometry.h"
#include "toolkit/graphics/Pen.h"

#include <initializer_list>

class TBitmap;

// Draws into one bitmap's pixels. Everything is clipped to the bitmap; on an empty 0x0
// bitmap drawing changes nothing and raises no error.
class TCanvas {
public:
  explicit TCanvas(TBitmap& target);

  TPen& Pen() { return pen_; }
  TPoint PenPos() const { return penPos_; }

  void MoveTo(int x, int y);
  // Covers the pen position and every pixel up to, not including, (x, y), with the pen's
  // colour, width, style and mode; then moves the pen there. psDash draws 6 pixels and leaves
  // 2 out, counted from the pen position. A pen of width w > 1 paints a w x w square centred
  // on each point (an even width extends one more pixel right and down); every covered pixel
  // is painted once, also with pmNotXor.
  void LineTo(int x, int y);
  // MoveTo the first point, then LineTo each further point.
  void Polyline(std::initializer_list<TPoint> points);

  // Draws source into dest with point sampling: target pixel (tx, ty) takes source pixel
  // ((tx - dest.Left) * sourceWidth / dest.Width(), (ty - dest.Top) * sourceHeight /
  // dest.Height()). Colours are never blended. An empty source or dest draws nothing.
  // Source and target may differ in pixel format. Throws EInvalidArgument when source is the
  // canvas's own bitmap.
  void StretchDraw(const TRect& dest, const TBitmap& source);

  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor colour);

private:
  TBitmap& target_;
  TPen pen_;
  TPoint penPos_;
};
