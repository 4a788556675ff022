#include "Bitmap.h"

#include "Exceptions.h"
#include "SystemColours.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace {

void RequireNonNegative(int value, const char* what) {
  if (value < 0) {
    throw EInvalidArgument(std::string("A bitmap's ") + what + " must not be negative (" +
                           std::to_string(value) + ")");
  }
}

// Faulting a large fresh raster in page by page costs about as much again as filling it; on
// huge pages the faults nearly vanish. Only whole pages inside the allocation are advised, and
// the advice may be refused without harm.
void AdviseHugePages(std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  if (size < 2 * kHugePage) {
    return;
  }
  const auto pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t lead =
      (pageSize - reinterpret_cast<std::uintptr_t>(bytes) % pageSize) % pageSize;
  ::madvise(bytes + lead, (size - lead) / pageSize * pageSize, MADV_HUGEPAGE);
}

// The smallest rectangle from the origin that covers both sizes: what a change of size touches.
TRect CoveringBoth(const TRect& a, const TRect& b) {
  return {0, 0, std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

}  // namespace

struct TBitmap::Storage {
  struct FreeBytes {
    void operator()(std::uint8_t* block) const { std::free(block); }
  };

  // Zeroed by calloc: large rasters come as untouched zero pages from the system.
  Storage(int w, int h, TPixelFormat f)
      : width(w), height(h), format(f), stride(PaddedRowBytes(w, BytesPerPixelOf(f))) {
    const std::size_t rows = static_cast<std::size_t>(h);
    const bool fits = stride <= INT_MAX && (rows == 0 || stride <= SIZE_MAX / rows);
    if (fits) {
      // At least one byte, so that every row pointer is a real one.
      const std::size_t size = std::max<std::size_t>(stride * rows, 1);
      bytes.reset(static_cast<std::uint8_t*>(std::calloc(size, 1)));
      if (bytes) {
        AdviseHugePages(bytes.get(), size);
      }
    }
    if (!bytes) {
      throw Exception("Not enough memory for a bitmap of " + std::to_string(w) + " x " +
                      std::to_string(h) + " pixels");
    }
  }

  int width;
  int height;
  TPixelFormat format;
  std::size_t stride;
  std::unique_ptr<std::uint8_t[], FreeBytes> bytes;
  // Still all zero as allocated: a change of size or format may allocate afresh instead of
  // converting.
  bool neverWritten = true;
};

TBitmap::TBitmap() : TBitmap(0, 0, pfDevice) {}

TBitmap::TBitmap(int width, int height, TPixelFormat format) {
  RequireNonNegative(width, "width");
  RequireNonNegative(height, "height");
  storage_ = std::make_unique<Storage>(width, height, format);
}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const {
  return storage_->width;
}
int TBitmap::Height() const {
  return storage_->height;
}

void TBitmap::SetWidth(int width) {
  SetSize(width, Height());
}
void TBitmap::SetHeight(int height) {
  SetSize(Width(), height);
}

void TBitmap::SetSize(int width, int height) {
  RequireNonNegative(width, "width");
  RequireNonNegative(height, "height");
  if (width != Width() || height != Height()) {
    Rebuild(width, height, PixelFormat());
  }
}

bool TBitmap::Empty() const {
  return Width() == 0 || Height() == 0;
}

TPixelFormat TBitmap::PixelFormat() const {
  return storage_->format;
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format != PixelFormat()) {
    Rebuild(Width(), Height(), format);
  }
}

int TBitmap::BytesPerPixel() const {
  return BytesPerPixelOf(PixelFormat());
}
int TBitmap::BytesPerLine() const {
  return static_cast<int>(storage_->stride);
}

void TBitmap::Rebuild(int width, int height, TPixelFormat format) {
  const TRect before = BoundsRect();
  TBitmap rebuilt(width, height, format);
  const int keptWidth = std::min(width, Width());
  const int keptHeight = std::min(height, Height());
  if (!storage_->neverWritten && keptWidth > 0) {
    for (int y = 0; y < keptHeight; ++y) {
      ConvertPixels(std::as_const(*this).ScanLine(y), PixelFormat(), rebuilt.ScanLine(y), format,
                    keptWidth);
    }
  }
  storage_ = std::move(rebuilt.storage_);
  Changed(CoveringBoth(before, BoundsRect()));
}

TRect TBitmap::BoundsRect() const {
  return {0, 0, Width(), Height()};
}

const std::uint8_t* TBitmap::ScanLine(int y) const {
  if (y < 0 || y >= Height()) {
    throw std::out_of_range("Scan line index out of range");
  }
  return storage_->bytes.get() + static_cast<std::size_t>(y) * storage_->stride;
}

std::uint8_t* TBitmap::ScanLine(int y) {
  const std::uint8_t* row = std::as_const(*this).ScanLine(y);
  // The caller may write anything through the row.
  storage_->neverWritten = false;
  return const_cast<std::uint8_t*>(row);
}

TColor TBitmap::Pixel(int x, int y) const {
  if (x < 0 || x >= Width() || y < 0 || y >= Height()) {
    return clInvalidColour;
  }
  const std::uint8_t* pixel = ScanLine(y) + static_cast<std::size_t>(x * BytesPerPixel());
  return TColor::FromChannels(pixel[2], pixel[1], pixel[0]);
}

void TBitmap::SetPixel(int x, int y, TColor colour) {
  if (x < 0 || x >= Width() || y < 0 || y >= Height()) {
    return;
  }
  const TColor plain = ResolveColour(colour);
  std::uint8_t* pixel = ScanLine(y) + static_cast<std::size_t>(x * BytesPerPixel());
  pixel[0] = plain.Blue();
  pixel[1] = plain.Green();
  pixel[2] = plain.Red();
  Changed({x, y, x + 1, y + 1});
}

void TBitmap::Fill(TColor colour) {
  if (Empty()) {
    return;
  }
  const TColor plain = ResolveColour(colour);
  const std::size_t bytesPerPixel = static_cast<std::size_t>(BytesPerPixel());
  std::uint8_t* first = ScanLine(0);
  for (int x = 0; x < Width(); ++x) {
    std::uint8_t* pixel = first + static_cast<std::size_t>(x) * bytesPerPixel;
    pixel[0] = plain.Blue();
    pixel[1] = plain.Green();
    pixel[2] = plain.Red();
  }
  for (int y = 1; y < Height(); ++y) {
    std::memcpy(ScanLine(y), first, storage_->stride);
  }
  Changed(BoundsRect());
}

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) {
    return;
  }
  const TRect before = BoundsRect();
  const Storage& from = *source.storage_;
  if (from.width != Width() || from.height != Height() || from.format != PixelFormat()) {
    storage_ = std::make_unique<Storage>(from.width, from.height, from.format);
  }
  // Same size and format, so the same stride: one copy of the whole raster.
  std::memcpy(storage_->bytes.get(), from.bytes.get(),
              from.stride * static_cast<std::size_t>(from.height));
  storage_->neverWritten = from.neverWritten;
  Changed(CoveringBoth(before, BoundsRect()));
}

void TBitmap::Changed(const TRect& area) {
  if (OnChange) {
    OnChange(area);
  }
}
