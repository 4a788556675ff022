// The save of the full cube, with and without waiting for the disk, beside a plain write of the
// same bytes. Everything is written in one directory of the temporary directory's file system;
// the figures are that disk's.
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/graphics/BmpFile.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A 4096 x 4096 24-bit picture whose rows all differ.
const TBitmap& Picture() {
  static const std::unique_ptr<TBitmap> picture = [] {
    auto bitmap = std::make_unique<TBitmap>(4096, 4096, TPixelFormat::pf24bit);
    for (int y = 0; y < bitmap->Height(); ++y) {
      std::uint8_t* row = bitmap->ScanLine(y);
      for (int i = 0; i < 3 * bitmap->Width(); ++i) {
        row[i] = static_cast<std::uint8_t>(i + 3 * y);
      }
    }
    return bitmap;
  }();
  return *picture;
}

// The bytes of the picture's file, in one buffer.
const std::vector<char>& FileBytes() {
  static const std::vector<char> bytes = [] {
    WriteBmpFile("bytes.bmp", Picture());
    std::ifstream in("bytes.bmp", std::ios::binary);
    std::vector<char> read{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove("bytes.bmp");
    return read;
  }();
  return bytes;
}

template <TDurability durability>
void BM_SaveCube(benchmark::State& state) {
  const TBitmap& picture = Picture();
  for (auto _ : state) {
    WriteBmpFile("pal.bmp", picture, durability);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size("pal.bmp")));
}
BENCHMARK(BM_SaveCube<TDurability::Durable>)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveCube<TDurability::Cached>)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the same bytes written over an existing file in place, as a plain save does.
template <bool sync>
void BM_PlainWrite(benchmark::State& state) {
  const std::vector<char>& bytes = FileBytes();
  for (auto _ : state) {
    const int descriptor = ::open("plain.bmp", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::size_t done = 0;
    while (descriptor >= 0 && done < bytes.size()) {
      const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
      if (written <= 0) {
        break;
      }
      done += static_cast<std::size_t>(written);
    }
    const bool synced = !sync || (descriptor >= 0 && ::fsync(descriptor) == 0);
    if (descriptor < 0 || ::close(descriptor) != 0 || done != bytes.size() || !synced) {
      state.SkipWithError("the plain write failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_PlainWrite<true>)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWrite<false>)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const auto workDir = std::filesystem::temp_directory_path() / "shadecube-bench-save";
  std::filesystem::create_directories(workDir);
  std::filesystem::current_path(workDir);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path(workDir.parent_path());
  std::filesystem::remove_all(workDir);
  return 0;
}
