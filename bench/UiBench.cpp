// The heavy user actions, run in the real windows on Qt's offscreen platform.
#include "bench/WindowBenchMain.h"
#include "toolkit/Application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// A click and the repaint it causes.
void Click(TButton& button) {
  button.Click();
  Application->ProcessMessages();
}

void Generate() {
  Click(*Form1->Button1);
}

// Once the mouse has moved over the view the crosshair stays shown, and each long action
// lifts it and draws it again on the new picture.
void ShowCrosshair() {
  Form1->Image3MouseMove(Form1->Image3, 0, 300, 200);
  Application->ProcessMessages();
}

template <bool kCrosshair>
void BM_Button1Click(benchmark::State& state) {
  if (kCrosshair) {
    ShowCrosshair();
  }
  for (auto _ : state) {
    Generate();
  }
}

template <bool kCrosshair>
void BM_Button4Click_0_100(benchmark::State& state) {
  if (kCrosshair) {
    ShowCrosshair();
  }
  Form1->Edit1->SetText("0");
  Form1->Edit2->SetText("100");
  Form1->Edit3->SetText("0");
  Form1->Edit4->SetText("0");
  Form1->Edit5->SetText("0");
  for (auto _ : state) {
    state.PauseTiming();
    Generate();
    state.ResumeTiming();
    Click(*Form1->Button4);
  }
}

// Nothing shows the crosshair before these two run.
BENCHMARK(BM_Button1Click<false>)
    ->Name("BM_Button1Click")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Button4Click_0_100<false>)
    ->Name("BM_Button4Click_0_100")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Button1Click<true>)
    ->Name("BM_Button1Click_CrosshairShown")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Button4Click_0_100<true>)
    ->Name("BM_Button4Click_0_100_CrosshairShown")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Remove the old crosshair, draw the new one and repaint what changed.
void MoveMouseOverTheCube(benchmark::State& state) {
  int step = 0;
  for (auto _ : state) {
    const int x = 200 + step % 300;
    const int y = 100 + step % 500;
    Form1->Image3MouseMove(Form1->Image3, 0, x, y);
    Application->ProcessMessages();
    ++step;
  }
}

void BM_MouseMove(benchmark::State& state) {
  Generate();
  MoveMouseOverTheCube(state);
}
BENCHMARK(BM_MouseMove)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The same with the navigator shown beside the main window.
void BM_MouseMoveNavigatorOpen(benchmark::State& state) {
  Generate();
  Form1->Button9->Click();
  Application->ProcessMessages();
  MoveMouseOverTheCube(state);
  Form3->Hide();
  Application->ProcessMessages();
}
BENCHMARK(BM_MouseMoveNavigatorOpen)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The same with the colour-info window shown: each move also shows the colour under the mouse.
void BM_MouseMoveColourInfoShown(benchmark::State& state) {
  Generate();
  Form2->Show();
  Application->ProcessMessages();
  MoveMouseOverTheCube(state);
  Form2->Hide();
  Application->ProcessMessages();
}
BENCHMARK(BM_MouseMoveColourInfoShown)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The same in a deutan view: the crosshair over the simulated picture.
void BM_MouseMoveDeutanView(benchmark::State& state) {
  Generate();
  Form1->ChooseVision(VisionType::Deutan);
  Application->ProcessMessages();
  MoveMouseOverTheCube(state);
  Form1->ChooseVision(VisionType::Normal);
  Application->ProcessMessages();
}
BENCHMARK(BM_MouseMoveDeutanView)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A left press on the cube: the colour into the boxes and the colour-info window; with a
// background chosen, also the contrast line and the samples. A chosen background stays for the
// rest of the run, so the benchmarks without one are registered first.
template <bool kOnBackground>
void BM_PickOnCube(benchmark::State& state) {
  Generate();
  if (kOnBackground) {
    Form1->Image3MouseDown(Form1->Image3, TMouseButton::mbLeft, ssShift, 4095, 4095);
  }
  int step = 0;
  for (auto _ : state) {
    const int at = 1000 + 37 * (step++ % 100);
    Form1->Image3MouseDown(Form1->Image3, TMouseButton::mbLeft, 0, at, at);
    Application->ProcessMessages();
  }
  Form2->Hide();
  Application->ProcessMessages();
}
BENCHMARK(BM_PickOnCube<false>)
    ->Name("BM_PickOnCube")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_PickOnCube<true>)
    ->Name("BM_PickOnCubeOnBackground")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The crosshair moving with the colour-info window shown, after a background was chosen
// (Shift+click) and a colour picked on it: the window also shows the contrast line and the two
// samples.
void BM_MouseMoveColourInfoShownOnBackground(benchmark::State& state) {
  Generate();
  Form1->Image3MouseDown(Form1->Image3, TMouseButton::mbLeft, ssShift, 4095, 4095);
  Form1->Image3MouseDown(Form1->Image3, TMouseButton::mbLeft, 0, 1000, 1000);
  Application->ProcessMessages();
  MoveMouseOverTheCube(state);
  Form2->Hide();
  Application->ProcessMessages();
}
BENCHMARK(BM_MouseMoveColourInfoShownOnBackground)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_Zoom(benchmark::State& state) {
  Generate();
  for (auto _ : state) {
    Form1->ZoomTo(static_cast<std::uint8_t>(state.range(0)));
  }
}
BENCHMARK(BM_Zoom)
    ->Arg(100)
    ->Arg(75)
    ->Arg(50)
    ->Arg(25)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_SaveCube(benchmark::State& state) {
  Generate();
  for (auto _ : state) {
    Form1->Button5->Click();
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size("pal.bmp"));
}
BENCHMARK(BM_SaveCube)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // "save" writes pal.bmp into the current directory: the benchmarks' own directory.
  return RunWindowBenchmarks(argc, argv, "shadecube-bench");
}
