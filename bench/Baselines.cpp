// The baselines every figure is measured against, registered in each benchmark program that
// links this file.

#include "engine/RowChunks.h"
#include "engine/ShadeBandScan.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The size of a 4096 x 4096 24-bit picture.
constexpr int kPictureSide = 4096;
constexpr std::size_t kRowBytes = std::size_t{3} * kPictureSide;
constexpr std::size_t kPictureBytes = kRowBytes * kPictureSide;

void BM_Memset48MiB(benchmark::State& state) {
  std::vector<unsigned char> buffer(kPictureBytes, 1);
  int value = 0;
  for (auto _ : state) {
    std::memset(buffer.data(), ++value & 0xFF, buffer.size());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Memset48MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

// A copy of `bytes` between two buffers already in memory.
void Memcpy(benchmark::State& state, std::size_t bytes) {
  std::vector<unsigned char> source(bytes, 1);
  std::vector<unsigned char> target(bytes, 2);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size());
    benchmark::ClobberMemory();
  }
}

void BM_Memcpy48MiB(benchmark::State& state) {
  Memcpy(state, kPictureBytes);
}
BENCHMARK(BM_Memcpy48MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every byte of the picture read once by the threads a scan uses, in the scan's chunks of rows:
// the least any pass over every pixel can take on this machine.
void BM_ParallelRead48MiB(benchmark::State& state) {
  const std::vector<unsigned char> picture(kPictureBytes, 1);
  for (auto _ : state) {
    std::atomic<std::uint64_t> total{0};
    ForEachRowChunk(
        kPictureSide, kScanChunkRows,
        ThreadsForPixels(static_cast<long long>(kPictureSide) * kPictureSide),
        [&](int firstRow, int endRow) {
          const unsigned char* bytes =
              picture.data() + kRowBytes * static_cast<std::size_t>(firstRow);
          const std::size_t words = kRowBytes * static_cast<std::size_t>(endRow - firstRow) / 8;
          std::uint64_t sum = 0;
          for (std::size_t i = 0; i < words; ++i) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + 8 * i, sizeof word);
            sum += word;
          }
          total.fetch_add(sum, std::memory_order_relaxed);
        },
        [](int /*firstRow*/, int /*endRow*/) {});
    benchmark::DoNotOptimize(total.load());
  }
}
BENCHMARK(BM_ParallelRead48MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

// An 8192 x 8192 24-bit picture, the size of the photo the picture benchmarks open.
void BM_Memcpy192MiB(benchmark::State& state) {
  Memcpy(state, 4 * kPictureBytes);
}
BENCHMARK(BM_Memcpy192MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
