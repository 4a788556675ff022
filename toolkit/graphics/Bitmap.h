#pragma once

#include "engine/RasterRows.h"
#include "toolkit/graphics/Colour.h"
#include "toolkit/graphics/Geometry.h"
#include "toolkit/graphics/PixelFormat.h"
#include "toolkit/graphics/TObject.h"

#include <cstdint>
#include <functional>
#include <memory>

// A raster with top-down rows padded to a multiple of 4 bytes. New pixels are black.
// As RasterRows it is meant for 24-bit bitmaps: the engine reads 3 bytes a pixel.
class TBitmap final : public TObject, public RasterRows {
public:
  TBitmap();
  TBitmap(int width, int height, TPixelFormat format);
  // A bitmap whose pixels are whatever its memory held, for a caller that writes every byte of
  // every row before anything reads them: it saves clearing memory that is about to be
  // overwritten. Throws as the constructor does.
  static std::unique_ptr<TBitmap> Unfilled(int width, int height, TPixelFormat format);
  ~TBitmap() override;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const override;
  int Height() const override;
  // Resizing keeps the pixels that stay inside. Throws EInvalidArgument for a negative size.
  void SetWidth(int width);
  void SetHeight(int height);
  void SetSize(int width, int height);
  // No pixels: a width or a height of 0.
  bool Empty() const;
  // (0, 0)-(Width, Height).
  TRect BoundsRect() const;

  TPixelFormat PixelFormat() const;
  // Converts the pixels to the new format.
  void SetPixelFormat(TPixelFormat format);
  int BytesPerPixel() const;
  int BytesPerLine() const;

  // Row y from the top. Throws std::out_of_range "Scan line index out of range".
  // The writable row first gives the bitmap pixels of its own if it shares them with a copy
  // (see Assign). A writable row reaches only this bitmap until the next Assign from or to it,
  // or change of size or format: fetch rows again after those.
  std::uint8_t* ScanLine(int y) override;
  const std::uint8_t* ScanLine(int y) const;

  // Outside the raster a read gives clInvalidColour and a write does nothing.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor colour);

  // Every pixel to one colour (system colours resolved).
  void Fill(TColor colour);

  // Becomes an independent copy of source: size, format and pixels. The two share their
  // pixels until either is written (through a writable row, SetPixel, Fill or the canvas) or
  // changes size or format; the first write gives the writer a copy of its own, so a change
  // to one never shows in the other.
  void Assign(const TBitmap& source);

  // Told the area whose pixels changed through a canvas, SetPixel, Fill or Assign, and
  // after a change of size or format (then the area covering the old and the new size).
  std::function<void(const TRect& changed)> OnChange;

private:
  // A canvas reports what it drew.
  friend class TCanvas;

  struct Storage;
  void Changed(const TRect& area);
  // Takes the new geometry, keeping the pixels inside both sizes, converted to the format.
  void Rebuild(int width, int height, TPixelFormat format);
  // Before any write: pixels shared with a copy are copied, so the write reaches only this
  // bitmap. Bitmaps belong to one thread, so the share count is exact.
  void Unshare();

  // Shared between copies made by Assign; every bitmap that writes owns its storage alone.
  std::shared_ptr<Storage> storage_;
};
