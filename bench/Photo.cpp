#include "bench/Photo.h"

#include <memory>

const TBitmap& Photo() {
  static const std::unique_ptr<TBitmap> photo = [] {
    auto bitmap = std::make_unique<TBitmap>(kPhotoSide, kPhotoSide, TPixelFormat::pf24bit);
    PaintPhoto(*bitmap);
    return bitmap;
  }();
  return *photo;
}
