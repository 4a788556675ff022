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

void BM_Memcpy48MiB(benchmark::State& state) {
  std::vector<unsigned char> source(kPictureBytes, 1);
  std::vector<unsigned char> target(kPictureBytes, 2);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Memcpy48MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
