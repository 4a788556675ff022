#include "Image.h"

#include "qt/ImageWidget.h"
#include "qt/Widgets.h"

#include <QRect>
#include <QWidget>

TImage::TImage(TForm& owner) : TControl(owner, new ImageWidget(*this, ContentOf(owner))) {
  picture_.OnReplaced = [this] { PictureReplaced(); };
  // Only what changed is repainted: a crosshair move touches two thin strips.
  picture_.OnPixelsChanged = [this](const TRect& changed) {
    WidgetOf(*this)->update(QRect(changed.Left, changed.Top, changed.Width(), changed.Height()));
  };
}

TImage::~TImage() = default;

void TImage::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitToPicture();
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
    SetBounds(Left(), Top(), picture_.Bitmap()->Width(), picture_.Bitmap()->Height());
  }
}
