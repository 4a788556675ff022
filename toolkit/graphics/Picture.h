#pragma once

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/Canvas.h"

#include <functional>
#include <memory>

// What an image view shows: no raster at all, an empty 0x0 raster, or a raster with pixels.
class TPicture {
public:
  TPicture() = default;
  // The current raster reports its changes to this picture.
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  // nullptr while the picture has no raster.
  TBitmap* Bitmap() const { return bitmap_.get(); }
  bool HasRaster() const { return bitmap_ != nullptr; }
  // A raster with at least one pixel.
  bool HasPixels() const { return bitmap_ && !bitmap_->Empty(); }

  // Leaves the picture with no raster.
  void Clear();
  // Becomes an independent copy of source.
  void Assign(const TBitmap& source);
  // Takes the given raster as it is (nullptr: no raster). The picture takes over the
  // raster's OnChange.
  void SetBitmap(std::unique_ptr<TBitmap> bitmap);

  // The canvas of the current raster, which must exist: one for each raster the picture holds,
  // so that its pen stays as set until the raster is replaced.
  TCanvas& Canvas();

  // Told when the raster is replaced or cleared (not when its pixels change).
  std::function<void()> OnReplaced;
  // Told the changed area when the current raster's pixels change.
  std::function<void(const TRect& changed)> OnPixelsChanged;

private:
  void Replaced();

  std::unique_ptr<TBitmap> bitmap_;
  // Made at the first Canvas() of each raster.
  std::unique_ptr<TCanvas> canvas_;
};
