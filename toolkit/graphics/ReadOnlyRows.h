#pragma once

#include "engine/RasterRows.h"
#include "toolkit/graphics/Bitmap.h"

#include <cstdint>

// A bitmap's rows for an engine function that only reads them. A writable row of a bitmap that
// shares its pixels (the shown picture shares the working image's) would first copy them all;
// nothing is ever written through these.
class ReadOnlyRows final : public RasterRows {
public:
  explicit ReadOnlyRows(const TBitmap& bitmap) : bitmap_(bitmap) {}
  int Width() const override { return bitmap_.Width(); }
  int Height() const override { return bitmap_.Height(); }
  std::uint8_t* ScanLine(int y) override { return const_cast<std::uint8_t*>(bitmap_.ScanLine(y)); }

private:
  const TBitmap& bitmap_;
};
