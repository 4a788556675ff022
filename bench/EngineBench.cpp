#include "engine/ColourSearch.h"
#include "engine/CubeGenerator.h"
#include "engine/NearestCssName.h"
#include "engine/ShadeBandScan.h"
#include "tests/support/BufferRaster.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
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

// The memset / memcpy / parallel-read baselines come from Baselines.cpp, linked into this program.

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
void BM_ScanRandom_0_255(benchmark::State& state) {
  ScanBench<ScanShadeBand>(state, RandomPicture(), kBand0To255);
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

// White is the cube's last pixel, so the whole picture is read before it is found.
void BM_FindColourCube_AtTheEnd(benchmark::State& state) {
  BufferRaster cube = Cube();
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindColour(cube, clWhite));
  }
}

// The cube with its white pixel painted black: every pixel is read and nothing is found.
void BM_FindColourCube_Absent(benchmark::State& state) {
  BufferRaster cube = Cube();
  std::uint8_t* last = cube.ScanLine(kCubeSide - 1) + 3 * (kCubeSide - 1);
  last[0] = last[1] = last[2] = 0;
  for (auto _ : state) {
    const std::optional<PixelPosition> found = FindColour(cube, clWhite);
    if (found) {
      state.SkipWithError("found a colour that is not there");
    }
    benchmark::DoNotOptimize(found);
  }
}

// What a pick costs for the colour-info window's name readout.
void BM_NearestCssName(benchmark::State& state) {
  std::uint32_t raw = 0x336699;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NearestCssName(ColourValue(raw)));
    raw = (raw + 0x010305u) & 0xFFFFFFu;
  }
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
BENCHMARK(BM_ScanRandom_0_255)->Unit(benchmark::kMillisecond)->UseRealTime();
// The per-pixel references take seconds each: one run is enough for the ratio.
BENCHMARK(BM_ScanCubeReference_0_100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ScanCubeReference_0_255)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ScanRandomReference_0_100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK(BM_FindColourCube_AtTheEnd)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindColourCube_Absent)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NearestCssName)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
