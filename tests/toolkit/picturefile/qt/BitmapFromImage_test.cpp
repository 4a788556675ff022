#include "toolkit/picturefile/qt/BitmapFromImage.h"
#include "toolkit/graphics/Bitmap.h"

#include <QImage>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

// Large allocations can be made to fail on every thread but the one that armed the failure, to
// show what a want of memory inside a worker thread does. This program replaces the global
// allocation functions, so it holds only tests that need that.

namespace {

std::atomic<bool> gFailOtherThreads{false};
std::thread::id gArmingThread;
constexpr std::size_t kFailFrom = 64 * 1024;

class FailLargeAllocationsOnOtherThreads {
public:
  FailLargeAllocationsOnOtherThreads() {
    gArmingThread = std::this_thread::get_id();
    gFailOtherThreads = true;
  }
  ~FailLargeAllocationsOnOtherThreads() { gFailOtherThreads = false; }
};

}  // namespace

void* operator new(std::size_t size) {
  if (gFailOtherThreads && size >= kFailFrom && std::this_thread::get_id() != gArmingThread) {
    throw std::bad_alloc();
  }
  if (void* block = std::malloc(size == 0 ? 1 : size)) {
    return block;
  }
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
  std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
  std::free(block);
}

TEST(WorkerMemory, AWantOfMemoryInAWorkerIsReportedAsBadAllocNotAnEndOfTheProgram) {
  // Four million pixels are shared out between worker threads; a mirrored picture goes through
  // each band's own buffer of 16 rows, which the workers cannot get.
  QImage image(2048, 2048, QImage::Format_RGB32);
  image.fill(0xFF336699);
  TBitmap bitmap(2048, 2048, TPixelFormat::pf24bit);
  const FailLargeAllocationsOnOtherThreads failing;
  EXPECT_THROW(CopyIntoBitmap(image, QImageIOHandler::TransformationMirror, bitmap),
               std::bad_alloc);
}

TEST(WorkerMemory, WithMemoryEveryWorkerConvertsItsBands) {
  QImage image(2048, 2048, QImage::Format_RGB32);
  image.fill(0xFF336699);
  TBitmap bitmap(2048, 2048, TPixelFormat::pf24bit);
  CopyIntoBitmap(image, QImageIOHandler::TransformationMirror, bitmap);
  for (const int y : {0, 1023, 2047}) {
    for (const int x : {0, 1024, 2047}) {
      const std::uint8_t* pixel = bitmap.ScanLine(y) + 3 * x;
      EXPECT_EQ(pixel[0], 0x99);
      EXPECT_EQ(pixel[1], 0x66);
      EXPECT_EQ(pixel[2], 0x33);
    }
  }
}
