// The palette window on Qt's offscreen platform: opening it on a large palette, and a pick while
// it is open, each beside the same pick with it closed.
#include "bench/WindowBenchMain.h"
#include "toolkit/Application.h"
#include "ui/Unit1.h"
#include "ui/Unit4.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kLargePalette = 10000;

std::vector<PaletteEntry> LargePalette() {
  std::vector<PaletteEntry> swatches;
  swatches.reserve(kLargePalette);
  for (int i = 0; i < kLargePalette; ++i) {
    swatches.push_back({ColourValue::FromChannels(i & 0xFF, (i >> 8) & 0xFF, (i * 7) & 0xFF),
                        "swatch " + std::to_string(i)});
  }
  return swatches;
}

// The palette window's palette of kLargePalette swatches, and so its saved file.
void FillPalette() {
  if (Form4->Document().Swatches().size() < kLargePalette) {
    Form4->AppendSwatches(LargePalette());
  }
}

// Ctrl+P on a palette of 10,000 swatches: the window shown and painted.
void BM_ShowPaletteWindow10000(benchmark::State& state) {
  FillPalette();
  for (auto _ : state) {
    state.PauseTiming();
    Form4->Hide();
    Application->ProcessMessages();
    state.ResumeTiming();
    Form4->Show();
    Application->ProcessMessages();
  }
  Form4->Hide();
  Application->ProcessMessages();
}
BENCHMARK(BM_ShowPaletteWindow10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window made at start-up from a saved palette of 10,000 swatches: the file read and the
// list filled, then shown and painted.
void BM_BuildAndShowPaletteWindow10000(benchmark::State& state) {
  FillPalette();
  for (auto _ : state) {
    auto window = std::make_unique<TForm4>();
    window->Show();
    Application->ProcessMessages();
    state.PauseTiming();
    window.reset();
    Application->ProcessMessages();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildAndShowPaletteWindow10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Left presses on the cube, each on a pixel of another colour, with their repaints; each goes
// into the history, which is saved.
void PickAlong(benchmark::State& state) {
  int step = 0;
  for (auto _ : state) {
    Form1->Image3MouseDown(Form1->Image3, TMouseButton::mbLeft, 0, 100 + step % 400, 50);
    Application->ProcessMessages();
    ++step;
  }
}

void BM_PickPaletteWindowClosed(benchmark::State& state) {
  Form1->Button1->Click();
  Application->ProcessMessages();
  PickAlong(state);
}
BENCHMARK(BM_PickPaletteWindowClosed)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_PickPaletteWindowOpen(benchmark::State& state) {
  Form1->Button1->Click();
  FillPalette();
  Form4->Show();
  Application->ProcessMessages();
  PickAlong(state);
  Form4->Hide();
  Application->ProcessMessages();
}
BENCHMARK(BM_PickPaletteWindowOpen)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The palette's own part of a pick: the history's new head, its list and its file.
void BM_RecordPickPaletteWindowOpen(benchmark::State& state) {
  Form4->Show();
  Application->ProcessMessages();
  int step = 0;
  for (auto _ : state) {
    Form4->RecordPick(ColourValue::FromChannels(step & 0xFF, 40, 80));
    Application->ProcessMessages();
    ++step;
  }
  Form4->Hide();
  Application->ProcessMessages();
}
BENCHMARK(BM_RecordPickPaletteWindowOpen)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv, "shadecube-bench-palette");
}
