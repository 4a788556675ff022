#include "BufferRaster.h"
#include "CubeGenerator.h"
#include "ShadeBandScan.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

namespace {

void IgnoreProgress(std::int32_t /*count*/) {}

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

template <void (*Generate)(RasterRows&, const ProgressCallback&)>
void BM_Generate(benchmark::State& state) {
  BufferRaster raster(kCubeSide, kCubeSide);
  for (auto _ : state) {
    Generate(raster, IgnoreProgress);
    benchmark::ClobberMemory();
  }
}

// The memset / memcpy baselines come from Baselines.cpp, linked into this program.

// After the first iteration the shades are already white; that costs the same, since every
// pixel is tested once whether it matches or not.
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
