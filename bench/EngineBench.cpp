#include "bench/PhotoPixels.h"
#include "engine/ColourFootprint.h"
#include "engine/ColourSearch.h"
#include "engine/ColourText.h"
#include "engine/ConfusableScan.h"
#include "engine/ContrastMap.h"
#include "engine/CssColourParser.h"
#include "engine/CssColourText.h"
#include "engine/CubeGenerator.h"
#include "engine/DistinctColours.h"
#include "engine/KMeansPalette.h"
#include "engine/NearestColourSearch.h"
#include "engine/NearestCssName.h"
#include "engine/ShadeBandScan.h"
#include "engine/SimulatedView.h"
#include "tests/support/BufferRaster.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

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

// The photo-like picture of the picture benchmarks, over a plain buffer; its 192 MiB compare
// with BM_Memcpy192MiB.
const BufferRaster& PhotoRaster() {
  static const BufferRaster photo = [] {
    BufferRaster raster(kPhotoSide, kPhotoSide);
    PaintPhoto(raster);
    return raster;
  }();
  return photo;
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

// The pixels below AA on white are white after the first iteration; that costs the same, since
// every pixel is weighed whatever it holds.
template <void (*Map)(RasterRows&, ColourValue, double, const ProgressCallback&)>
void BM_MapContrastCube(benchmark::State& state) {
  BufferRaster raster = Cube();
  for (auto _ : state) {
    Map(raster, clWhite, 4.5, IgnoreProgress);
    benchmark::ClobberMemory();
  }
}

template <std::optional<NearestColour> (*Find)(RasterRows&, ColourValue)>
void NearestBench(benchmark::State& state, const BufferRaster& picture, ColourValue colour) {
  BufferRaster raster = picture;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Find(raster, colour));
  }
}

// A colour of the cube, found at distance 0 a little past its middle.
const ColourValue kCubeTarget = ColourValue::FromChannels(200, 100, 50);
// A skin tone, near the photo's colours but not among them, and pure blue, far from them all.
const ColourValue kPhotoNearTarget = ColourValue::FromChannels(224, 160, 128);
const ColourValue kPhotoFarTarget = ColourValue::FromChannels(0, 0, 255);

void BM_NearestColourCube(benchmark::State& state) {
  NearestBench<FindNearestColour>(state, Cube(), kCubeTarget);
}
void BM_NearestColourCubeReference(benchmark::State& state) {
  NearestBench<FindNearestColourReference>(state, Cube(), kCubeTarget);
}
void BM_NearestColourPhoto_Near(benchmark::State& state) {
  NearestBench<FindNearestColour>(state, PhotoRaster(), kPhotoNearTarget);
}
void BM_NearestColourPhoto_Far(benchmark::State& state) {
  NearestBench<FindNearestColour>(state, PhotoRaster(), kPhotoFarTarget);
}
void BM_NearestColourPhotoReference_Near(benchmark::State& state) {
  NearestBench<FindNearestColourReference>(state, PhotoRaster(), kPhotoNearTarget);
}

const VisionView kDeutan{VisionType::Deutan, 10};

// Showing a picture through a view: every pixel converted once into a picture already there.
template <void (*Simulate)(RasterRows&, RasterRows&, const VisionView&, const ProgressCallback&)>
void BM_ViewCube(benchmark::State& state) {
  BufferRaster source = Cube();
  BufferRaster shown(kCubeSide, kCubeSide);
  for (auto _ : state) {
    Simulate(source, shown, kDeutan, IgnoreProgress);
    benchmark::ClobberMemory();
  }
}

// Baking the view: the simulated cube becomes the picture itself. Each run starts from the
// cube; the copy is not timed.
void BM_BakeViewCubeInPlace(benchmark::State& state) {
  BufferRaster picture = Cube();
  for (auto _ : state) {
    state.PauseTiming();
    picture = Cube();
    state.ResumeTiming();
    SimulateView(picture, picture, kDeutan, IgnoreProgress);
    benchmark::ClobberMemory();
  }
}

// Baking into a new picture of its own, the old one kept for undo: the new picture's
// allocation and first touch are timed too.
void BM_BakeViewCubeIntoNewPicture(benchmark::State& state) {
  BufferRaster source = Cube();
  for (auto _ : state) {
    BufferRaster baked(kCubeSide, kCubeSide);
    SimulateView(source, baked, kDeutan, IgnoreProgress);
    benchmark::DoNotOptimize(baked.ScanLine(0));
  }
}

// Each run starts from the untouched picture; the copy is not timed.
template <void (*Scan)(RasterRows&, const Confusable&, const ProgressCallback&)>
void ConfusableBench(benchmark::State& state, const BufferRaster& picture) {
  const Confusable confusable{kDeutan, ColourValue::FromChannels(255, 0, 0), 0.03};
  BufferRaster raster = picture;
  for (auto _ : state) {
    state.PauseTiming();
    raster = picture;
    state.ResumeTiming();
    Scan(raster, confusable, IgnoreProgress);
    benchmark::ClobberMemory();
  }
}

void BM_ConfusableCube(benchmark::State& state) {
  ConfusableBench<ScanConfusable>(state, Cube());
}
void BM_ConfusablePhoto(benchmark::State& state) {
  ConfusableBench<ScanConfusable>(state, PhotoRaster());
}
void BM_ConfusableCubeReference(benchmark::State& state) {
  ConfusableBench<ScanConfusableReference>(state, Cube());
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

// A pick's readouts in the colour-info window: today's four and the nearest name, with the five
// CSS Color 4 forms.
void BM_PickReadouts(benchmark::State& state) {
  std::uint32_t raw = 0x336699;
  for (auto _ : state) {
    const ColourValue colour(raw);
    benchmark::DoNotOptimize(HexText(colour));
    benchmark::DoNotOptimize(RgbText(colour));
    benchmark::DoNotOptimize(HslText(colour));
    benchmark::DoNotOptimize(HsvText(colour));
    benchmark::DoNotOptimize(NearestCssName(colour));
    benchmark::DoNotOptimize(OkLchText(colour));
    benchmark::DoNotOptimize(OkLabText(colour));
    benchmark::DoNotOptimize(LabText(colour));
    benchmark::DoNotOptimize(LchText(colour));
    benchmark::DoNotOptimize(HwbText(colour));
    raw = (raw + 0x010305u) & 0xFFFFFFu;
  }
}

// Ctrl+G's reading of a typed colour, one text of each form inside sRGB per iteration, and
// colours outside sRGB, which the gamut mapping brings in.
template <std::size_t kCount>
void ParseBench(benchmark::State& state, const std::array<std::string_view, kCount>& texts) {
  for (auto _ : state) {
    for (const std::string_view text : texts) {
      benchmark::DoNotOptimize(ParseCssColour(text));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kCount));
}

void BM_ParseCssColours(benchmark::State& state) {
  static constexpr std::array<std::string_view, 12> kTexts = {
      "#336699",
      "rgb(51 102 153)",
      "rgba(51, 102, 153, 1)",
      "hsl(210 50% 40%)",
      "hwb(210 20% 40%)",
      "lab(41.52 -4.57 -33.49)",
      "lch(41.52 33.80 262.23)",
      "oklab(49.93% -0.0330 -0.0930)",
      "oklch(49.93% 0.0987 250.43)",
      "color(srgb 0.2 0.4 0.6)",
      "rebeccapurple",
      "51 102 153",
  };
  ParseBench(state, kTexts);
}

void BM_ParseOutOfGamut(benchmark::State& state) {
  static constexpr std::array<std::string_view, 3> kTexts = {
      "oklch(70% 0.4 150)",
      "color(display-p3 0 1 0)",
      "lab(50 120 -120)",
  };
  ParseBench(state, kTexts);
}

// The picture's number of distinct colours, as the status line shows it.
template <ColourSet (*Distinct)(RasterRows&)>
void BM_DistinctColoursPhoto(benchmark::State& state) {
  BufferRaster photo = PhotoRaster();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Distinct(photo).Count());
  }
}

// The picture's colours on the cube, from the photo to the painted cube.
void BM_ColourFootprintPhoto(benchmark::State& state) {
  BufferRaster photo = PhotoRaster();
  BufferRaster cube(kCubeSide, kCubeSide);
  for (auto _ : state) {
    PaintColourFootprint(DistinctColours(photo), cube, IgnoreProgress);
    benchmark::ClobberMemory();
  }
}

void BM_ColourFootprintPhotoReference(benchmark::State& state) {
  BufferRaster photo = PhotoRaster();
  BufferRaster cube(kCubeSide, kCubeSide);
  for (auto _ : state) {
    PaintColourFootprintReference(photo, cube, IgnoreProgress);
    benchmark::ClobberMemory();
  }
}

// The photo's main colours; the argument is how many.
void BM_KMeansPalettePhoto(benchmark::State& state) {
  BufferRaster photo = PhotoRaster();
  const auto colourCount = static_cast<int>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(KMeansPalette(photo, colourCount));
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

BENCHMARK(BM_MapContrastCube<MapContrast>)
    ->Name("BM_MapContrastCube")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_MapContrastCube<MapContrastReference>)
    ->Name("BM_MapContrastCubeReference")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK(BM_NearestColourCube)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NearestColourPhoto_Near)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NearestColourPhoto_Far)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NearestColourCubeReference)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_NearestColourPhotoReference_Near)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK(BM_ViewCube<SimulateView>)
    ->Name("BM_ViewCube_Deutan100")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ViewCube<SimulateViewReference>)
    ->Name("BM_ViewCubeReference_Deutan100")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_BakeViewCubeInPlace)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BakeViewCubeIntoNewPicture)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConfusableCube)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConfusablePhoto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConfusableCubeReference)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

BENCHMARK(BM_FindColourCube_AtTheEnd)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindColourCube_Absent)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NearestCssName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickReadouts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseCssColours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseOutOfGamut)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_DistinctColoursPhoto<DistinctColours>)
    ->Name("BM_DistinctColoursPhoto")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DistinctColoursPhoto<DistinctColoursReference>)
    ->Name("BM_DistinctColoursPhotoReference")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_ColourFootprintPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColourFootprintPhotoReference)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_KMeansPalettePhoto)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
