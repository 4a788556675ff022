// Opening and saving a user's picture: an 8192 x 8192 photo-like picture (smooth gradients plus
// noise) made here, written as PNG and JPEG, then read back. Each read is measured beside
// ImageMagick's `convert FILE ppm:/dev/null` on the same file, run as a child process in the
// same run; the saves beside the BMP save of the same picture.
//
// Decoders: Qt's own, as ReadPictureFile uses them: libpng through Qt's PNG reader; for JPEG
// Qt's reader on libjpeg-turbo with its defaults for quality 75 and above (JDCT_ISLOW, fancy
// upsampling), the same defaults `convert` uses. The JPEG is written by Qt at quality 90
// (4:2:0 chroma subsampling), the PNG by WritePngFile. Both files sit in the page cache when read.
// The same photo with a Display P3 profile, which opening converts to sRGB, is read beside the
// photo without one.
#include "bench/Photo.h"
#include "bench/ProcessMemory.h"
#include "toolkit/Application.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/BmpFile.h"
#include "toolkit/picturefile/PictureFile.h"
#include "toolkit/picturefile/PngFile.h"

#include <QColorSpace>
#include <QImage>
#include <QImageWriter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

const std::string& PngFile() {
  static const std::string name = [] {
    WritePngFile("photo.png", Photo());
    return std::string("photo.png");
  }();
  return name;
}

// The photo written by Qt's writer, with a colour profile where space is valid.
std::string WritePhoto(const char* name, const char* format, int quality,
                       const QColorSpace& space) {
  const TBitmap& photo = Photo();
  QImage rows(photo.ScanLine(0), photo.Width(), photo.Height(), photo.BytesPerLine(),
              QImage::Format_BGR888);
  rows.setColorSpace(space);
  QImageWriter writer(name, format);
  writer.setQuality(quality);
  if (!writer.write(rows)) {
    std::fprintf(stderr, "cannot write %s\n", name);
    std::exit(1);
  }
  return name;
}

const std::string& JpegFile() {
  static const std::string name = WritePhoto("photo.jpg", "jpeg", 90, QColorSpace());
  return name;
}

// The same pictures with a Display P3 profile, converted to sRGB as they are opened. The PNG is
// encoded as WritePngFile encodes, with the profile's chunk added.
const std::string& DisplayP3PngFile() {
  static const std::string name =
      WritePhoto("photo-p3.png", "png", -1, QColorSpace(QColorSpace::DisplayP3));
  return name;
}

const std::string& DisplayP3JpegFile() {
  static const std::string name =
      WritePhoto("photo-p3.jpg", "jpeg", 90, QColorSpace(QColorSpace::DisplayP3));
  return name;
}

void ReadBench(benchmark::State& state, const std::string& file) {
  std::int64_t peakAbove = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetPeakResident();
    const std::int64_t before = ResidentBytes();
    state.ResumeTiming();
    std::unique_ptr<TBitmap> picture = ReadPictureFile(file);
    benchmark::DoNotOptimize(picture->ScanLine(0));
    state.PauseTiming();
    picture.reset();
    peakAbove = std::max(peakAbove, PeakResidentBytes() - before);
    state.ResumeTiming();
  }
  state.counters["peak_MiB"] = static_cast<double>(peakAbove) / kMiB;
  // Qt decodes into 4 bytes a pixel, the bitmap takes 3.
  state.counters["decoded_plus_24bit_MiB"] = 7.0 * kPhotoSide * kPhotoSide / kMiB;
  state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(file)) / kMiB;
}

void ConvertBench(benchmark::State& state, const std::string& file) {
  for (auto _ : state) {
    char program[] = "convert";
    std::string input = file;
    char output[] = "ppm:/dev/null";
    char* arguments[] = {program, input.data(), output, nullptr};
    pid_t child = 0;
    int status = 0;
    if (::posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0 ||
        ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("convert failed");
      break;
    }
  }
}

void BM_ReadPictureFile_Png(benchmark::State& state) {
  ReadBench(state, PngFile());
}
void BM_Convert_Png(benchmark::State& state) {
  ConvertBench(state, PngFile());
}
void BM_ReadPictureFile_Jpeg(benchmark::State& state) {
  ReadBench(state, JpegFile());
}
void BM_Convert_Jpeg(benchmark::State& state) {
  ConvertBench(state, JpegFile());
}
void BM_ReadPictureFile_Png_DisplayP3(benchmark::State& state) {
  ReadBench(state, DisplayP3PngFile());
}
void BM_ReadPictureFile_Jpeg_DisplayP3(benchmark::State& state) {
  ReadBench(state, DisplayP3JpegFile());
}
// Each read is repeated and its median reported: a second or so a run, on a machine that may be
// busy with other work.
void Repeated(benchmark::internal::Benchmark* bench) {
  bench->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_ReadPictureFile_Png)->Apply(Repeated);
BENCHMARK(BM_Convert_Png)->Apply(Repeated);
BENCHMARK(BM_ReadPictureFile_Jpeg)->Apply(Repeated);
BENCHMARK(BM_Convert_Jpeg)->Apply(Repeated);
BENCHMARK(BM_ReadPictureFile_Png_DisplayP3)->Apply(Repeated);
BENCHMARK(BM_ReadPictureFile_Jpeg_DisplayP3)->Apply(Repeated);

// "Save as" of the photo as PNG, beside the BMP save of the same picture.
void BM_WritePngFile(benchmark::State& state) {
  for (auto _ : state) {
    WritePngFile("saved.png", Photo());
  }
  state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size("saved.png")) / kMiB;
}
void BM_WriteBmpFile(benchmark::State& state) {
  for (auto _ : state) {
    WriteBmpFile("saved.bmp", Photo());
  }
  state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size("saved.bmp")) / kMiB;
}
BENCHMARK(BM_WritePngFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_WriteBmpFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The memset / memcpy baselines come from Baselines.cpp, linked into this program.

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  Application->Initialize(argc, argv);
  // The pictures are written into a directory of the temporary file system, kept out of the
  // source tree.
  const auto workDir = std::filesystem::temp_directory_path() / "shadecube-bench-picture";
  std::filesystem::create_directories(workDir);
  std::filesystem::current_path(workDir);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(workDir);
  return 0;
}
