// Getting about the main view: scrolling, the wheel, zooming in and the crosshair when
// magnified, in the real windows on Qt's offscreen platform. Each event is sent as the window
// system would send it, and the repaint it causes is part of the figure.
#include "bench/WindowBenchMain.h"
#include "toolkit/Application.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace {

void Generate() {
  Form1->Button1->Click();
  Application->ProcessMessages();
}

// A wheel turn over view pixel (x, y) of the main view, and the repaint it causes.
void Turn(int x, int y, int angle, Qt::KeyboardModifiers keys = {}) {
  QWidget* view = WidgetOf(*Form1->Image3);
  const QPointF at(x, y);
  QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, keys,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(view, &event);
  Application->ProcessMessages();
}

// Back to the cube at 100 %, scrolled to the start, for the next benchmark.
void Reset() {
  Form1->Button13->Click();
  Form1->HorzScrollBar().SetPosition(0);
  Form1->VertScrollBar().SetPosition(0);
  Application->ProcessMessages();
}

// The baseline of a wheel notch: the same 120 pixels by the scroll bar, down and up in turn.
void BM_ScrollBarStep(benchmark::State& state) {
  Generate();
  int sign = 1;
  for (auto _ : state) {
    Form1->VertScrollBar().SetPosition(Form1->VertScrollBar().Position() + sign * 120);
    Application->ProcessMessages();
    sign = -sign;
  }
  Reset();
}
BENCHMARK(BM_ScrollBarStep)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A notch down and a notch up in turn, over the cube at 100 %.
void BM_WheelNotch(benchmark::State& state) {
  Generate();
  Form1->VertScrollBar().SetPosition(1000);
  int angle = -120;
  for (auto _ : state) {
    Turn(400, 1300, angle);
    angle = -angle;
  }
  Reset();
}
BENCHMARK(BM_WheelNotch)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The baseline of a zoom step: the buttons' 100 % to 75 % and back.
void BM_ButtonZoomStepAndBack(benchmark::State& state) {
  Generate();
  for (auto _ : state) {
    Form1->Button6->Click();
    Application->ProcessMessages();
    Form1->Button13->Click();
    Application->ProcessMessages();
  }
  Reset();
}
BENCHMARK(BM_ButtonZoomStepAndBack)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ctrl + wheel from 1600 % to 3200 % and back, around the pointer in the middle of the cube.
void BM_WheelZoomTo3200AndBack(benchmark::State& state) {
  Generate();
  Form1->MagnifyTo(16);
  Form1->HorzScrollBar().SetPosition(2048 * 16);
  Form1->VertScrollBar().SetPosition(2048 * 16);
  Application->ProcessMessages();
  const int x = Form1->HorzScrollBar().Position() - kViewLeft + 300;
  const int y = Form1->VertScrollBar().Position() + 300;
  for (auto _ : state) {
    Turn(x, y, 120, Qt::ControlModifier);
    Turn(2 * x, 2 * y, -120, Qt::ControlModifier);
  }
  Reset();
}
BENCHMARK(BM_WheelZoomTo3200AndBack)->Unit(benchmark::kMillisecond)->UseRealTime();

// Remove the old crosshair, draw the new one and repaint what changed, at a magnification.
void MoveCrosshair(benchmark::State& state, int magnification) {
  Generate();
  if (magnification > 1) {
    Form1->MagnifyTo(magnification);
  }
  Form1->HorzScrollBar().SetPosition(PictureToContentX(200, magnification));
  Form1->VertScrollBar().SetPosition(PictureToContentY(100, magnification));
  Application->ProcessMessages();
  int step = 0;
  for (auto _ : state) {
    // Within the client area at 3200 %: 20 x 20 picture pixels from (200, 100).
    Form1->Image3MouseMove(Form1->Image3, 0, 200 + step % 20, 100 + step % 19);
    Application->ProcessMessages();
    ++step;
  }
  Reset();
}

void BM_CrosshairMoveAt100(benchmark::State& state) {
  MoveCrosshair(state, 1);
}
BENCHMARK(BM_CrosshairMoveAt100)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_CrosshairMoveAt3200(benchmark::State& state) {
  MoveCrosshair(state, 32);
}
BENCHMARK(BM_CrosshairMoveAt3200)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv, "shadecube-bench-view");
}
