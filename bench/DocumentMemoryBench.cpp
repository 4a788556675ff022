// The resident memory of the program holding the largest picture that opens, 16384 x 16384
// (2^28 pixels), beside that picture's 24-bit size (768 MiB): after opening it, and after the
// first crosshair move over it. The picture is made and written as a BMP by a child process, so
// none of that counts here.
#include "bench/ProcessMemory.h"
#include "bench/WindowBenchMain.h"
#include "toolkit/Application.h"
#include "toolkit/graphics/BmpFile.h"
#include "ui/Unit1.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int kSide = 16384;
constexpr double kMiB = 1024.0 * 1024.0;
constexpr double kPictureBytes = 3.0 * kSide * kSide;
const char* const kPictureFile = "largest.bmp";

// Gradients in each channel: no page of it is all zero.
void WritePicture() {
  TBitmap picture(kSide, kSide, TPixelFormat::pf24bit);
  for (int y = 0; y < kSide; ++y) {
    std::uint8_t* row = picture.ScanLine(y);
    for (int x = 0; x < kSide; ++x) {
      row[3 * x] = static_cast<std::uint8_t>(x);
      row[3 * x + 1] = static_cast<std::uint8_t>(y);
      row[3 * x + 2] = static_cast<std::uint8_t>(x + y);
    }
  }
  WriteBmpFile(kPictureFile, picture);
}

void BM_ResidentAfterOpenAndCrosshairMove(benchmark::State& state) {
  std::int64_t opened = 0;
  std::int64_t moved = 0;
  for (auto _ : state) {
    Form1->OpenPicture(kPictureFile);
    Application->ProcessMessages();
    opened = ResidentBytes();
    Form1->Image3MouseMove(Form1->Image3, 0, 300, 200);
    Application->ProcessMessages();
    moved = ResidentBytes();
  }
  state.counters["picture_24bit_MiB"] = kPictureBytes / kMiB;
  state.counters["resident_opened_MiB"] = static_cast<double>(opened) / kMiB;
  state.counters["resident_moved_MiB"] = static_cast<double>(moved) / kMiB;
  state.counters["moved_over_picture"] = static_cast<double>(moved) / kPictureBytes;
}
// Once: a second open would find the first in the history.
BENCHMARK(BM_ResidentAfterOpenAndCrosshairMove)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv, "shadecube-bench-document", kPictureFile, WritePicture);
}
