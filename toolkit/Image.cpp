#include "toolkit/Image.h"

#include "toolkit/ErrorBoundary.h"
#include "toolkit/Form.h"
#include "toolkit/qt/ImageWidget.h"
#include "toolkit/qt/Widgets.h"

#include <QRect>
#include <QWidget>

namespace {

ImageWidget& View(const TImage& image) {
  return *static_cast<ImageWidget*>(WidgetOf(image));
}

}  // namespace

TImage::TImage(TForm& owner)
    : TControl(owner, new ImageWidget(
                          picture_, [this] { return Owner().Color(); }, ContentOf(owner))) {
  ImageWidget& view = View(*this);
  view.OnMouseDown = [this](TMouseButton button, TShiftState shift, int x, int y) {
    InvokeHandler(OnMouseDown, this, button, shift, x, y);
  };
  view.OnMouseMove = [this](TShiftState shift, int x, int y) {
    InvokeHandler(OnMouseMove, this, shift, x, y);
  };
  view.OnMouseUp = [this](TMouseButton button, TShiftState shift, int x, int y) {
    InvokeHandler(OnMouseUp, this, button, shift, x, y);
  };
  view.OnMouseWheel = [this](const TMouseWheel& wheel) {
    if (!OnMouseWheel) {
      return false;
    }
    InvokeHandler(OnMouseWheel, this, wheel);
    return true;
  };
  view.OnClick = [this] { InvokeHandler(OnClick, this); };
  view.OnKeyDown = [this](TKey key, TShiftState shift) {
    InvokeHandler(OnKeyDown, this, key, shift);
  };
  picture_.OnReplaced = [this] { PictureReplaced(); };
  // Only what changed is repainted: a crosshair move touches two thin strips.
  picture_.OnPixelsChanged = [this](const TRect& changed) {
    const int m = magnification_;
    WidgetOf(*this)->update(
        QRect(changed.Left * m, changed.Top * m, changed.Width() * m, changed.Height() * m));
  };
}

TImage::~TImage() = default;

void TImage::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitToPicture();
}

void TImage::SetMagnification(int magnification) {
  if (magnification == magnification_) {
    return;
  }
  magnification_ = magnification;
  View(*this).SetMagnification(magnification);
  FitToPicture();
}

void TImage::SetCrosshair(int x, int y) {
  View(*this).SetCrosshair(QPoint(x, y));
}

std::optional<TPoint> TImage::PointerPicturePoint() const {
  const std::optional<QPoint> at = View(*this).PointerPicturePoint();
  if (!at) {
    return std::nullopt;
  }
  return TPoint{at->x(), at->y()};
}

TCanvas& TImage::Canvas() {
  if (!picture_.HasRaster()) {
    auto raster = std::make_unique<TBitmap>(Width(), Height(), pfDevice);
    raster->Fill(clWhite);
    picture_.SetBitmap(std::move(raster));
  }
  return picture_.Canvas();
}

void TImage::PictureReplaced() {
  FitToPicture();
  WidgetOf(*this)->update();
}

// A picture without pixels (no raster, or an empty one) leaves the view at its size.
void TImage::FitToPicture() {
  if (autoSize_ && picture_.HasPixels()) {
    SetBounds(Left(), Top(), picture_.Bitmap()->Width() * magnification_,
              picture_.Bitmap()->Height() * magnification_);
  }
}
