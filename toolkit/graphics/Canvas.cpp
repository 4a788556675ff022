#include "toolkit/graphics/Canvas.h"

#include "engine/SystemColours.h"
#include "toolkit/base/Exceptions.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/PixelFormat.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// psDash: kDashOn pixels drawn, then kDashPeriod - kDashOn left out, counted from the start of
// each line.
constexpr std::int64_t kDashOn = 6;
constexpr std::int64_t kDashPeriod = 8;

bool PenCovers(TPenStyle style, std::int64_t index) {
  return style == psSolid || index % kDashPeriod < kDashOn;
}

// Applies a pen to single pixels of a bitmap, clipped, and keeps the bounding box of what it
// touched.
class PenPainter {
public:
  // colour: a plain colour, system colours already resolved.
  PenPainter(TBitmap& target, TColor colour, TPenMode mode)
      : target_(target),
        channels_{colour.Blue(), colour.Green(), colour.Red()},
        mode_(mode),
        bytesPerPixel_(static_cast<std::size_t>(target.BytesPerPixel())) {}

  // x, y in bitmap pixels; outside the bitmap nothing happens.
  void Paint(std::int64_t x, std::int64_t y) {
    if (x < 0 || x >= target_.Width() || y < 0 || y >= target_.Height()) {
      return;
    }
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    Apply(target_.ScanLine(row) + static_cast<std::size_t>(column) * bytesPerPixel_);
    Touch(column, row, column + 1, row + 1);
  }

  // A width-1 horizontal (stepX != 0) or vertical (stepY != 0) run of `count` points from
  // (x, y), point i carrying dash index i. Walks the bytes directly: a full-height line of a
  // large picture would otherwise pay a row lookup per pixel.
  void PaintStraight(std::int64_t x, std::int64_t y, int stepX, int stepY, std::int64_t count,
                     TPenStyle style) {
    // The indices whose points lie inside the bitmap.
    std::int64_t first = 0;
    std::int64_t last = count;  // exclusive
    const auto clip = [&](std::int64_t start, int step, std::int64_t extent) {
      if (step > 0) {
        first = std::max(first, -start);
        last = std::min(last, extent - start);
      } else if (step < 0) {
        first = std::max(first, start - extent + 1);
        last = std::min(last, start + 1);
      } else if (start < 0 || start >= extent) {
        last = first;
      }
    };
    clip(x, stepX, target_.Width());
    clip(y, stepY, target_.Height());
    if (first >= last) {
      return;
    }
    const std::int64_t startX = x + first * stepX;
    const std::int64_t startY = y + first * stepY;
    const std::int64_t endX = x + (last - 1) * stepX;
    const std::int64_t endY = y + (last - 1) * stepY;
    const std::ptrdiff_t stride = target_.BytesPerLine();
    const std::ptrdiff_t step =
        stepY * stride + stepX * static_cast<std::ptrdiff_t>(bytesPerPixel_);
    std::uint8_t* pixel = target_.ScanLine(static_cast<int>(startY)) +
                          static_cast<std::size_t>(startX) * bytesPerPixel_;
    for (std::int64_t index = first; index < last; ++index, pixel += step) {
      if (PenCovers(style, index)) {
        Apply(pixel);
      }
    }
    Touch(static_cast<int>(std::min(startX, endX)), static_cast<int>(std::min(startY, endY)),
          static_cast<int>(std::max(startX, endX)) + 1,
          static_cast<int>(std::max(startY, endY)) + 1);
  }

  // Empty while nothing was touched.
  const TRect& Touched() const { return touched_; }

private:
  void Apply(std::uint8_t* pixel) const {
    for (std::size_t c = 0; c < 3; ++c) {
      pixel[c] =
          mode_ == pmCopy ? channels_[c] : static_cast<std::uint8_t>(~(channels_[c] ^ pixel[c]));
    }
  }

  void Touch(int left, int top, int right, int bottom) {
    touched_.Left = std::min(touched_.Left, left);
    touched_.Top = std::min(touched_.Top, top);
    touched_.Right = std::max(touched_.Right, right);
    touched_.Bottom = std::max(touched_.Bottom, bottom);
  }

  TBitmap& target_;
  std::uint8_t channels_[3];  // blue, green, red
  TPenMode mode_;
  std::size_t bytesPerPixel_;
  TRect touched_{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
};

// Calls visit(x, y, index) for the points of the line from `from` up to, not including, `to`:
// max(|dx|, |dy|) points, one per step along the major axis (Bresenham).
template <class Visit>
void ForEachLinePoint(TPoint from, TPoint to, Visit visit) {
  const std::int64_t dx = std::int64_t{to.X} - from.X;
  const std::int64_t dy = std::int64_t{to.Y} - from.Y;
  const std::int64_t stepX = dx < 0 ? -1 : 1;
  const std::int64_t stepY = dy < 0 ? -1 : 1;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const std::int64_t major = xMajor ? std::abs(dx) : std::abs(dy);
  const std::int64_t minor = xMajor ? std::abs(dy) : std::abs(dx);
  std::int64_t x = from.X;
  std::int64_t y = from.Y;
  std::int64_t error = major / 2;
  for (std::int64_t index = 0; index < major; ++index) {
    visit(x, y, index);
    error -= minor;
    const bool minorStep = error < 0;
    if (minorStep) {
      error += major;
    }
    if (xMajor) {
      x += stepX;
      y += minorStep ? stepY : 0;
    } else {
      y += stepY;
      x += minorStep ? stepX : 0;
    }
  }
}

// A wide pen paints a Width x Width square per point, centred on it (an even width extends
// one more pixel right and down). The squares overlap, so they are first gathered into a mask
// over the line's bounding box clipped to `bounds`: an inverting pen must touch each pixel once.
void PaintWideLine(PenPainter& painter, TPoint from, TPoint to, const TPen& pen,
                   const TRect& bounds) {
  const std::int64_t width = pen.Width;
  const std::int64_t back = (width - 1) / 2;
  const std::int64_t left = std::max<std::int64_t>(bounds.Left, std::min(from.X, to.X) - back);
  const std::int64_t top = std::max<std::int64_t>(bounds.Top, std::min(from.Y, to.Y) - back);
  const std::int64_t right =
      std::min<std::int64_t>(bounds.Right, std::max(from.X, to.X) - back + width);
  const std::int64_t bottom =
      std::min<std::int64_t>(bounds.Bottom, std::max(from.Y, to.Y) - back + width);
  if (left >= right || top >= bottom) {
    return;
  }
  const std::int64_t maskWidth = right - left;
  std::vector<bool> mask(static_cast<std::size_t>(maskWidth * (bottom - top)));
  const auto at = [&](std::int64_t x, std::int64_t y) {
    return static_cast<std::size_t>((y - top) * maskWidth + x - left);
  };
  ForEachLinePoint(from, to, [&](std::int64_t px, std::int64_t py, std::int64_t index) {
    if (!PenCovers(pen.Style, index)) {
      return;
    }
    for (std::int64_t y = std::max(py - back, top); y < std::min(py - back + width, bottom); ++y) {
      for (std::int64_t x = std::max(px - back, left); x < std::min(px - back + width, right);
           ++x) {
        mask[at(x, y)] = true;
      }
    }
  });
  for (std::int64_t y = top; y < bottom; ++y) {
    for (std::int64_t x = left; x < right; ++x) {
      if (mask[at(x, y)]) {
        painter.Paint(x, y);
      }
    }
  }
}

// Copies the sampled pixels of one source row into a target row, converting between formats.
// sourceOffsets: for each target pixel, the byte offset of its source pixel in the row.
template <int SourceBytes, int TargetBytes>
void SampleRow(const std::uint8_t* source, std::uint8_t* target,
               const std::vector<std::size_t>& sourceOffsets) {
  for (const std::size_t offset : sourceOffsets) {
    CopyPixel<SourceBytes, TargetBytes>(source + offset, target);
    target += TargetBytes;
  }
}

using RowSampler = void (*)(const std::uint8_t*, std::uint8_t*, const std::vector<std::size_t>&);

RowSampler SamplerFor(int sourceBytes, int targetBytes) {
  if (sourceBytes == 3) {
    return targetBytes == 3 ? SampleRow<3, 3> : SampleRow<3, 4>;
  }
  return targetBytes == 3 ? SampleRow<4, 3> : SampleRow<4, 4>;
}

}  // namespace

TCanvas::TCanvas(TBitmap& target) : target_(target) {}

void TCanvas::MoveTo(int x, int y) {
  penPos_ = {x, y};
}

void TCanvas::LineTo(int x, int y) {
  const TPoint from = penPos_;
  const TPoint to{x, y};
  penPos_ = to;
  PenPainter painter(target_, ResolveColour(pen_.Color), pen_.Mode);
  if (pen_.Width <= 1 && (from.X == to.X || from.Y == to.Y)) {
    const std::int64_t dx = std::int64_t{to.X} - from.X;
    const std::int64_t dy = std::int64_t{to.Y} - from.Y;
    painter.PaintStraight(from.X, from.Y, dx > 0 ? 1 : (dx < 0 ? -1 : 0),
                          dy > 0 ? 1 : (dy < 0 ? -1 : 0), std::max(std::abs(dx), std::abs(dy)),
                          pen_.Style);
  } else if (pen_.Width <= 1) {
    ForEachLinePoint(from, to, [&](std::int64_t px, std::int64_t py, std::int64_t index) {
      if (PenCovers(pen_.Style, index)) {
        painter.Paint(px, py);
      }
    });
  } else {
    PaintWideLine(painter, from, to, pen_, target_.BoundsRect());
  }
  if (!painter.Touched().Empty()) {
    target_.Changed(painter.Touched());
  }
}

void TCanvas::Polyline(std::initializer_list<TPoint> points) {
  const TPoint* point = points.begin();
  if (point == points.end()) {
    return;
  }
  MoveTo(point->X, point->Y);
  for (++point; point != points.end(); ++point) {
    LineTo(point->X, point->Y);
  }
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& source) {
  if (&source == &target_) {
    throw EInvalidArgument("Cannot stretch-draw a bitmap onto itself");
  }
  if (dest.Empty() || source.Empty()) {
    return;
  }
  // The part of dest inside the target, in target pixels.
  const int left = std::max(dest.Left, 0);
  const int top = std::max(dest.Top, 0);
  const int right = std::min(dest.Right, target_.Width());
  const int bottom = std::min(dest.Bottom, target_.Height());
  if (left >= right || top >= bottom) {
    return;
  }

  const std::int64_t destWidth = std::int64_t{dest.Right} - dest.Left;
  const std::int64_t destHeight = std::int64_t{dest.Bottom} - dest.Top;
  const std::size_t sourceBytes = static_cast<std::size_t>(source.BytesPerPixel());
  const std::size_t targetBytes = static_cast<std::size_t>(target_.BytesPerPixel());
  const std::size_t targetOffset = static_cast<std::size_t>(left) * targetBytes;
  const std::size_t rowBytes = static_cast<std::size_t>(right - left) * targetBytes;

  // Unscaled columns in the same format: each row is one contiguous copy.
  const bool copyRows = destWidth == source.Width() && sourceBytes == targetBytes;
  std::vector<std::size_t> sourceOffsets;
  if (!copyRows) {
    sourceOffsets.reserve(static_cast<std::size_t>(right - left));
    for (int tx = left; tx < right; ++tx) {
      const std::int64_t sx = (std::int64_t{tx} - dest.Left) * source.Width() / destWidth;
      sourceOffsets.push_back(static_cast<std::size_t>(sx) * sourceBytes);
    }
  }
  const RowSampler sampleRow =
      SamplerFor(static_cast<int>(sourceBytes), static_cast<int>(targetBytes));
  const std::size_t firstSourceByte =
      static_cast<std::size_t>(std::int64_t{left} - dest.Left) * sourceBytes;

  std::int64_t previousSourceRow = -1;
  const std::uint8_t* previousTargetRow = nullptr;
  for (int ty = top; ty < bottom; ++ty) {
    const std::int64_t sy = (std::int64_t{ty} - dest.Top) * source.Height() / destHeight;
    std::uint8_t* target = target_.ScanLine(ty) + targetOffset;
    if (sy == previousSourceRow) {
      std::memcpy(target, previousTargetRow, rowBytes);
    } else if (copyRows) {
      std::memcpy(target, source.ScanLine(static_cast<int>(sy)) + firstSourceByte, rowBytes);
    } else {
      sampleRow(source.ScanLine(static_cast<int>(sy)), target, sourceOffsets);
    }
    previousSourceRow = sy;
    previousTargetRow = target;
  }
  target_.Changed({left, top, right, bottom});
}

TColor TCanvas::Pixel(int x, int y) const {
  return target_.Pixel(x, y);
}

void TCanvas::SetPixel(int x, int y, TColor colour) {
  target_.SetPixel(x, y, colour);
}
