// The colour-vision views in the real windows, beside the scan figures of UiBench.cpp (which
// also moves the crosshair in a view); the memcpy of a picture they are read against runs in
// the same program.
#include "toolkit/Application.h"
#include "ui/Unit1.h"

#include <benchmark/benchmark.h>

namespace {

void ShowCube() {
  Form1->Button1->Click();
  Application->ProcessMessages();
}

// The cube shown through a deutan view: every pixel of the view's picture converted once, and
// the repaint. Each run starts from normal vision, which is not timed.
void BM_ShowCubeDeutanView(benchmark::State& state) {
  ShowCube();
  for (auto _ : state) {
    Form1->ChooseVision(VisionType::Deutan);
    Application->ProcessMessages();
    state.PauseTiming();
    Form1->ChooseVision(VisionType::Normal);
    Application->ProcessMessages();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShowCubeDeutanView)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ctrl+Shift+D on the cube in a deutan view: the timed change and the view's return to normal
// vision. Each run starts from a fresh cube in the view, which is not timed.
void BM_BakeDeutanViewCube(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ShowCube();
    Form1->ChooseVision(VisionType::Deutan);
    Application->ProcessMessages();
    state.ResumeTiming();
    Form1->BakeView();
    Application->ProcessMessages();
  }
}
BENCHMARK(BM_BakeDeutanViewCube)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
