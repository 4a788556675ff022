#include "toolkit/graphics/Picture.h"

#include <utility>

void TPicture::Clear() {
  SetBitmap(nullptr);
}

void TPicture::Assign(const TBitmap& source) {
  // Copy first: source may be this picture's own raster.
  auto copy = std::make_unique<TBitmap>();
  copy->Assign(source);
  SetBitmap(std::move(copy));
}

void TPicture::SetBitmap(std::unique_ptr<TBitmap> bitmap) {
  // The old canvas draws into the old raster: it goes first.
  canvas_.reset();
  bitmap_ = std::move(bitmap);
  if (bitmap_) {
    bitmap_->OnChange = [this](const TRect& changed) {
      if (OnPixelsChanged) {
        OnPixelsChanged(changed);
      }
    };
  }
  Replaced();
}

TCanvas& TPicture::Canvas() {
  if (!canvas_) {
    canvas_ = std::make_unique<TCanvas>(*bitmap_);
  }
  return *canvas_;
}

void TPicture::Replaced() {
  if (OnReplaced) {
    OnReplaced();
  }
}
