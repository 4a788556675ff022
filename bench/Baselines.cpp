// The baselines every figure is measured against, registered in each benchmark program that
// links this file.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// The size of a 4096 x 4096 24-bit picture.
constexpr std::size_t kPictureBytes = std::size_t{4096} * 4096 * 3;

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

// An 8192 x 8192 24-bit picture, the size of the photo the picture benchmarks open.
void BM_Memcpy192MiB(benchmark::State& state) {
  Memcpy(state, 4 * kPictureBytes);
}
BENCHMARK(BM_Memcpy192MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
