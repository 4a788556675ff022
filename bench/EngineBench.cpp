#include "BufferRaster.h"
#include "CubeGenerator.h"
#include "ShadeBandScan.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// 4096 x 4096 pixels of 3 bytes: the size of the cube, and of the baselines.
constexpr std::size_t kPictureBytes = std::size_t{3} * kCubeSide * kCubeSide;

void IgnoreProgress(std::int32_t /*count*/) {}

// Zero-initialised, so every page is already mapped when a measurement starts.
std::vector<std::uint8_t>& BaselineSource() {
  static std::vector<std::uint8_t> bytes(kPictureBytes, 0x5A);
  return bytes;
}
std::vector<std::uint8_t>& BaselineTarget() {
  static std::vector<std::uint8_t> bytes(kPictureBytes);
  return bytes;
}

const BufferRaster& Cube() {
  static const BufferRaster cube = [] {
    BufferRaster raster(kCubeSide, kCubeSide);
    GenerateCube(raster, IgnoreProgress);
    return raster;
  }();
  return cube;
}

const BufferRaster& RandomPicture() {
  static const BufferRaster picture = [] {
    BufferRaster raster(kCubeSide, kCubeSide);
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int y = 0; y < raster.Height(); ++y) {
      std::uint8_t* row = raster.ScanLine(y);
      for (int i = 0; i < 3 * raster.Width(); ++i) {
        row[i] = static_cast<std::uint8_t>(byte(random));
      }
    }
    return raster;
  }();
  return picture;
}

void BM_Memset48MiB(benchmark::State& state) {
  std::vector<std::uint8_t>& target = BaselineTarget();
  int value = 0;
  for (auto _ : state) {
    std::memset(target.data(), ++value & 0xFF, target.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kPictureBytes));
}

void BM_Memcpy48MiB(benchmark::State& state) {
  const std::vector<std::uint8_t>& source = BaselineSource();
  std::vector<std::uint8_t>& target = BaselineTarget();
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kPictureBytes));
}

template <void (*Generate)(RasterRows&, const ProgressCallback&)>
void BM_Generate(benchmark::State& state) {
  BufferRaster raster(kCubeSide, kCubeSide);
  for (auto _ : state) {
    Generate(raster, IgnoreProgress);
    benchmark::ClobberMemory();
  }
}

// Scanning is idempotent (it only ever whitens), so every iteration reads the same picture
// and finds the same pixels.
template <void (*Scan)(RasterRows&, const ShadeBand&, const ProgressCallback&)>
void ScanBench(benchmark::State& state, const BufferRaster& picture, const ShadeBand& band) {
  BufferRaster raster = picture;
  for (auto _ : state) {
    Scan(raster, band, IgnoreProgress);
    benchmark::ClobberMemory();
  }
}

const ShadeBand kBand0To100{ColourValue::FromChannels(200, 100, 50), 0, 100};
const ShadeBand kBand0To255{ColourValue::FromChannels(200, 100, 50), 0, 255};

void BM_ScanCube_0_100(benchmark::State& state) {
  ScanBench<ScanShadeBand>(state, Cube(), kBand0To100);
}
void BM_ScanCube_0_255(benchmark::State& state) {
  ScanBench<ScanShadeBand>(state, Cube(), kBand0To255);
}
void BM_ScanRandom_0_100(benchmark::State& state) {
  ScanBench<ScanShadeBand>(state, RandomPicture(), kBand0To100);
}
void BM_ScanCubeReference_0_100(benchmark::State& state) {
  ScanBench<ScanShadeBandReference>(state, Cube(), kBand0To100);
}
void BM_ScanCubeReference_0_255(benchmark::State& state) {
  ScanBench<ScanShadeBandReference>(state, Cube(), kBand0To255);
}
void BM_ScanRandomReference_0_100(benchmark::State& state) {
  ScanBench<ScanShadeBandReference>(state, RandomPicture(), kBand0To100);
}

}  // namespace

BENCHMARK(BM_Memset48MiB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Memcpy48MiB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Generate<GenerateCube>)
    ->Name("BM_GenerateCube")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Generate<GenerateCubeReference>)
    ->Name("BM_GenerateCubeReference")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ScanCube_0_100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScanCube_0_255)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScanRandom_0_100)->Unit(benchmark::kMillisecond)->UseRealTime();
// The per-pixel references take seconds each: one run is enough for the ratio.
BENCHMARK(BM_ScanCubeReference_0_100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ScanCubeReference_0_255)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ScanRandomReference_0_100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK_MAIN();
