#include "toolkit/graphics/Bitmap.h"

#include "engine/RowChunks.h"
#include "engine/SystemColours.h"
#include "toolkit/base/Exceptions.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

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
  if (size < 2 * kHugePage) {
    return;
  }
  const auto pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t lead =
      (pageSize - reinterpret_cast<std::uintptr_t>(bytes) % pageSize) % pageSize;
  ::madvise(bytes + lead, (size - lead) / pageSize * pageSize, MADV_HUGEPAGE);
}

// Runs part(from, to) over byte ranges covering 0..size. A single thread waits most of a large
// pass on memory, so a large one is shared out over the cores in blocks of a huge page.
template <class Part>
void ForEachBlock(std::size_t size, const Part& part) {
  if (size < 4 * kHugePage) {
    part(std::size_t{0}, size);
    return;
  }
  const auto blocks = static_cast<int>((size + kHugePage - 1) / kHugePage);
  ForEachRowChunk(
      blocks, 1, UsableThreads(),
      [&](int firstBlock, int endBlock) {
        part(static_cast<std::size_t>(firstBlock) * kHugePage,
             std::min(size, static_cast<std::size_t>(endBlock) * kHugePage));
      },
      [](int /*firstBlock*/, int /*endBlock*/) {});
}

// A fresh block's pages are cleared by the system as they are first written. The threads of
// a pass over rows start side by side on the same huge page and wait for each other there, so
// one thread clears the whole raster while the others idle; touched first a huge page to each
// thread, the pages are cleared on all the cores at once.
void FaultInPages(std::uint8_t* bytes, std::size_t size) {
  const auto pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  ForEachBlock(size, [&](std::size_t from, std::size_t to) {
    for (std::size_t at = from; at < to; at += pageSize) {
      bytes[at] = 0;
    }
  });
}

// Large rasters come and go at the same few sizes: the cube, its copies, the zoomed
// renderings. A block handed back to the system costs a page fault and a page clear for each
// of its pages when memory is asked for again, several times the cost of writing it, so the
// last few large blocks freed are kept for the next raster of their size.
class SpareBlocks {
public:
  // Never destroyed: bitmaps may outlive every static object.
  static SpareBlocks& Instance() {
    static auto* const instance = new SpareBlocks;
    return *instance;
  }

  // A kept block of exactly size bytes, or nullptr.
  std::uint8_t* Take(std::size_t size) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto kept = std::find_if(blocks_.begin(), blocks_.end(),
                                   [size](const Block& block) { return block.size == size; });
    if (kept == blocks_.end()) {
      return nullptr;
    }
    std::uint8_t* bytes = kept->bytes;
    blocks_.erase(kept);
    return bytes;
  }

  // Keeps a large block for a later Take, the oldest kept one making room; frees a small one.
  void Give(std::uint8_t* bytes, std::size_t size) {
    if (size < kKeptFrom) {
      std::free(bytes);
      return;
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    if (blocks_.size() == kKept) {
      std::free(blocks_.front().bytes);
      blocks_.erase(blocks_.begin());
    }
    blocks_.push_back({bytes, size});
  }

private:
  struct Block {
    std::uint8_t* bytes;
    std::size_t size;
  };
  static constexpr std::size_t kKeptFrom = 4 * kHugePage;
  // A generation or scan frees two: the picture's old pixels and the old working image.
  static constexpr std::size_t kKept = 2;

  std::mutex mutex_;
  std::vector<Block> blocks_;
};

// The smallest rectangle from the origin that covers both sizes: what a change of size touches.
TRect CoveringBoth(const TRect& a, const TRect& b) {
  return {0, 0, std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

}  // namespace

struct TBitmap::Storage {
  struct GiveBack {
    std::size_t size;
    void operator()(std::uint8_t* block) const { SpareBlocks::Instance().Give(block, size); }
  };

  // All zero.
  Storage(int w, int h, TPixelFormat f) : Storage(w, h, f, Contents::kZero) {}

  // Pixels of their own, the same as other's.
  Storage(const Storage& other)
      : Storage(other.width, other.height, other.format, Contents::kUndefined) {
    ForEachBlock(other.ByteCount(), [&](std::size_t from, std::size_t to) {
      std::memcpy(bytes.get() + from, other.bytes.get() + from, to - from);
    });
    neverWritten = other.neverWritten;
  }
  Storage& operator=(const Storage&) = delete;

  std::size_t ByteCount() const { return stride * static_cast<std::size_t>(height); }

  enum class Contents { kZero, kUndefined };
  Storage(int w, int h, TPixelFormat f, Contents contents)
      : width(w),
        height(h),
        format(f),
        stride(PaddedRowBytes(w, BytesPerPixelOf(f))),
        bytes(nullptr, GiveBack{0}) {
    const std::size_t rows = static_cast<std::size_t>(h);
    const bool fits = stride <= INT_MAX && (rows == 0 || stride <= SIZE_MAX / rows);
    if (fits) {
      // At least one byte, so that every row pointer is a real one.
      const std::size_t size = std::max<std::size_t>(stride * rows, 1);
      if (std::uint8_t* spare = SpareBlocks::Instance().Take(size)) {
        bytes = {spare, GiveBack{size}};
        if (contents == Contents::kZero) {
          ForEachBlock(size, [&](std::size_t from, std::size_t to) {
            std::memset(spare + from, 0, to - from);
          });
        }
      } else {
        // Large rasters come from calloc as untouched zero pages from the system.
        bytes = {static_cast<std::uint8_t*>(std::calloc(size, 1)), GiveBack{size}};
        if (bytes) {
          AdviseHugePages(bytes.get(), size);
          FaultInPages(bytes.get(), size);
        }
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
  std::unique_ptr<std::uint8_t[], GiveBack> bytes;
  // Still all zero as allocated: a change of size or format may allocate afresh instead of
  // converting.
  bool neverWritten = true;
};

TBitmap::TBitmap() : TBitmap(0, 0, pfDevice) {}

TBitmap::TBitmap(int width, int height, TPixelFormat format) {
  RequireNonNegative(width, "width");
  RequireNonNegative(height, "height");
  storage_ = std::make_shared<Storage>(width, height, format);
}

std::unique_ptr<TBitmap> TBitmap::Unfilled(int width, int height, TPixelFormat format) {
  RequireNonNegative(width, "width");
  RequireNonNegative(height, "height");
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->storage_ =
      std::make_shared<Storage>(width, height, format, Storage::Contents::kUndefined);
  // Whatever it holds is about to be overwritten.
  bitmap->storage_->neverWritten = false;
  return bitmap;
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
  std::as_const(*this).ScanLine(y);
  // The caller may write anything through the row.
  Unshare();
  storage_->neverWritten = false;
  return storage_->bytes.get() + static_cast<std::size_t>(y) * storage_->stride;
}

void TBitmap::Unshare() {
  if (storage_.use_count() > 1) {
    storage_ = std::make_shared<Storage>(*storage_);
  }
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
  if (storage_.use_count() > 1) {
    // Every pixel is overwritten: fresh pixels of its own serve as well as a copy, for less.
    storage_ = std::make_shared<Storage>(Width(), Height(), PixelFormat());
  }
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
  // Shared until either side writes; see Unshare.
  storage_ = source.storage_;
  Changed(CoveringBoth(before, BoundsRect()));
}

void TBitmap::Changed(const TRect& area) {
  if (OnChange) {
    OnChange(area);
  }
}
