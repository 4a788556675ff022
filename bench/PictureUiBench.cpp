// The user's actions on an opened 8192 x 8192 photo-like picture (Photo.h), in the real windows
// on Qt's offscreen platform: opening it, a scan, a pick, each zoom level, opening the
// navigator, and the process's peak memory after opening it and scanning it once. Each figure
// has its memcpy baseline of the picture's 192 MiB from the same run (Baselines.cpp).
//
// Peak memory: the photo is made and written as a PNG by a child process, so none of that counts
// here. Right before the open the process's resident high-water mark is reset (writing 5 to
// /proc/self/clear_refs); after the open and one scan VmHWM in /proc/self/status is the most
// memory the process held resident at any moment in between, libraries and windows included.
#include "bench/Photo.h"
#include "bench/ProcessMemory.h"
#include "bench/WindowBenchMain.h"
#include "engine/ShadeBandScan.h"
#include "toolkit/Application.h"
#include "toolkit/picturefile/PngFile.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr double kMiB = 1024.0 * 1024.0;
constexpr double kPhotoBytes = 3.0 * kPhotoSide * kPhotoSide;
const char* const kPhotoFile = "photo.png";

// A scan that examines every pixel and finds shades of mid grey among the noise.
void Scan() {
  Form1->Edit1->SetText("0");
  Form1->Edit2->SetText("100");
  Form1->Edit3->SetText("128");
  Form1->Edit4->SetText("128");
  Form1->Edit5->SetText("128");
  Form1->Button4->Click();
  Application->ProcessMessages();
}

void Open() {
  Form1->OpenPicture(kPhotoFile);
  Application->ProcessMessages();
}

// Each benchmark works on the photo, whichever ran before it.
void EnsurePhotoOpen() {
  if (Form1->Origin().name != kPhotoFile) {
    Open();
  }
}

// Registered first, so that it opens the photo before any other benchmark here.
void BM_PeakMemory_OpenAndScan(benchmark::State& state) {
  std::int64_t before = 0;
  for (auto _ : state) {
    ResetPeakResident();
    before = ResidentBytes();
    Open();
    Scan();
  }
  const double peak = static_cast<double>(PeakResidentBytes());
  state.counters["resident_before_MiB"] = static_cast<double>(before) / kMiB;
  state.counters["peak_MiB"] = peak / kMiB;
  state.counters["picture_24bit_MiB"] = kPhotoBytes / kMiB;
  state.counters["peak_over_picture"] = peak / kPhotoBytes;
}
// Once only, whatever --benchmark_repetitions asks: a second run would start with the photo open.
BENCHMARK(BM_PeakMemory_OpenAndScan)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Once the mouse has moved over the view the crosshair stays shown, and every action that
// replaces the shown picture draws it in again, which needs pixels of its own.
void ShowCrosshair() {
  Form1->Image3MouseMove(Form1->Image3, 0, 300, 200);
  Application->ProcessMessages();
}

// Each iteration starts from the photo as opened: the last scan is taken back, untimed.
template <bool kCrosshair>
void BM_Button4Click(benchmark::State& state) {
  EnsurePhotoOpen();
  if (kCrosshair) {
    ShowCrosshair();
  }
  Scan();
  for (auto _ : state) {
    state.PauseTiming();
    Form1->Undo();
    state.ResumeTiming();
    Scan();
  }
}
BENCHMARK(BM_Button4Click<false>)
    ->Name("BM_Button4Click")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The engine's scan alone, on a fresh copy of the photo each time.
void BM_ScanShadeBand(benchmark::State& state) {
  const ShadeBand band{ColourValue::FromChannels(128, 128, 128), 0, 100};
  for (auto _ : state) {
    state.PauseTiming();
    TBitmap copy(kPhotoSide, kPhotoSide, TPixelFormat::pf24bit);
    for (int y = 0; y < kPhotoSide; ++y) {
      std::copy_n(Photo().ScanLine(y), copy.BytesPerLine(), copy.ScanLine(y));
    }
    state.ResumeTiming();
    ScanShadeBand(copy, band, [](std::int32_t) {});
  }
}
BENCHMARK(BM_ScanShadeBand)->Unit(benchmark::kMillisecond)->UseRealTime();

// A left press on the picture: the colour into the boxes and the colour-info window.
void BM_Pick(benchmark::State& state) {
  EnsurePhotoOpen();
  int step = 0;
  for (auto _ : state) {
    const int at = 1000 + 37 * (step++ % 100);
    Form1->Image3MouseDown(Form1->Image3, TMouseButton::mbLeft, 0, at, at);
    Application->ProcessMessages();
  }
}
BENCHMARK(BM_Pick)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ctrl+Shift+E for the default 8 colours, the palette taken back after each.
void BM_AddMainColours8(benchmark::State& state) {
  EnsurePhotoOpen();
  for (auto _ : state) {
    Form1->AddMainColours(8);
    Application->ProcessMessages();
    state.PauseTiming();
    Form4->Undo();
    Form4->Hide();
    Application->ProcessMessages();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddMainColours8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each level from the one below or above it, as the buttons are used. With the crosshair
// shown the zoomed picture gets it drawn in again, so it needs pixels of its own.
template <bool kCrosshair>
void BM_Zoom(benchmark::State& state) {
  EnsurePhotoOpen();
  const auto percent = static_cast<std::uint8_t>(state.range(0));
  const std::uint8_t other = percent == 100 ? 75 : 100;
  if (kCrosshair) {
    ShowCrosshair();
  }
  for (auto _ : state) {
    state.PauseTiming();
    Form1->ZoomTo(other);
    Application->ProcessMessages();
    state.ResumeTiming();
    Form1->ZoomTo(percent);
    Application->ProcessMessages();
  }
}
void ZoomLevels(benchmark::internal::Benchmark* bench) {
  bench->Arg(100)->Arg(75)->Arg(50)->Arg(25)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_Zoom<false>)->Name("BM_Zoom")->Apply(ZoomLevels);

// "Навагатор" with the navigator hidden: the snapshot, the thumbnail and the first paints.
void BM_NavigatorOpening(benchmark::State& state) {
  EnsurePhotoOpen();
  Form1->Button13->Click();
  for (auto _ : state) {
    state.PauseTiming();
    Form3->Hide();
    Application->ProcessMessages();
    state.ResumeTiming();
    Form1->Button9->Click();
    Application->ProcessMessages();
  }
}
BENCHMARK(BM_NavigatorOpening)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening the photo through the main window: reading the PNG and showing it. Each iteration's
// open is taken back, untimed, so the history stays as it was.
void BM_OpenPicture(benchmark::State& state) {
  for (auto _ : state) {
    Open();
    state.PauseTiming();
    Form1->Undo();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ctrl+Shift+U on the photo: its colours tallied and painted on the cube, shown as the new
// working picture. Each iteration's cube is taken back, untimed, so the photo is shown again.
void BM_PictureColoursOnCube(benchmark::State& state) {
  EnsurePhotoOpen();
  for (auto _ : state) {
    Form1->ShowPictureColoursOnCube();
    Application->ProcessMessages();
    state.PauseTiming();
    Form1->Undo();
    Application->ProcessMessages();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PictureColoursOnCube)->Unit(benchmark::kMillisecond)->UseRealTime();

// Last: nothing takes the crosshair away once it is shown.
BENCHMARK(BM_Button4Click<true>)
    ->Name("BM_Button4Click_CrosshairShown")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Zoom<true>)->Name("BM_Zoom_CrosshairShown")->Apply(ZoomLevels);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv, "shadecube-bench-picture-ui", kPhotoFile,
                             [] { WritePngFile(kPhotoFile, Photo()); });
}
