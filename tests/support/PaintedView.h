#pragma once

#include "toolkit/Image.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/qt/Widgets.h"

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QRgb>
#include <QWidget>

#include <memory>

// What a picture view paints, read back in picture pixels: a picture pixel is the colour of
// the top-left view pixel of its block, which the grid never takes. Each read renders the view
// as it is at that moment, at a device pixel ratio of 1, so whatever the view draws over its
// picture (the crosshair) is part of it and the picture's own pixels are not read.
class PaintedView {
public:
  explicit PaintedView(TImage& view) : view_(view) {}

  int Width() const { return view_.Picture().Bitmap()->Width(); }
  int Height() const { return view_.Picture().Bitmap()->Height(); }

  TColor Pixel(int x, int y) const {
    const int m = view_.Magnification();
    return AsColour(Painted(QRegion(x * m, y * m, 1, 1)).pixel(0, 0));
  }

  // The whole picture as painted, in the picture's pixel format; rendered a row at a time so
  // that a magnified view needs no image of its full size.
  std::unique_ptr<TBitmap> Bitmap() const {
    const int m = view_.Magnification();
    auto shown =
        std::make_unique<TBitmap>(Width(), Height(), view_.Picture().Bitmap()->PixelFormat());
    for (int y = 0; y < Height(); ++y) {
      const QImage row = Painted(QRegion(0, y * m, Width() * m, 1));
      for (int x = 0; x < Width(); ++x) {
        shown->SetPixel(x, y, AsColour(row.pixel(x * m, 0)));
      }
    }
    return shown;
  }

private:
  static TColor AsColour(QRgb rgb) {
    return TColor::FromChannels(qRed(rgb), qGreen(rgb), qBlue(rgb));
  }

  // The view's pixels in area, its bounding rectangle's top-left corner at the image's.
  QImage Painted(const QRegion& area) const {
    QImage painted(area.boundingRect().size(), QImage::Format_RGB32);
    WidgetOf(view_)->render(&painted, QPoint(), area, QWidget::RenderFlags());
    return painted;
  }

  TImage& view_;
};
