// The loupe over a still 1920 x 1080 screen: a pointer move, sent as the window system sends
// it, with the repaint of where the loupe was and where it goes, beside a copy of the loupe's
// area of the screen in the same run. Runs on the platform the environment names: under an X
// server (QT_QPA_PLATFORM=xcb) the figure includes handing the repaint to the server.
#include "toolkit/Application.h"
#include "toolkit/qt/ScreenLoupe.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <cstring>

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
// The loupe as it is drawn: its cells and frame, and the colour line below them.
constexpr int kLoupeWidth = kLoupeSide * kLoupeMagnification + 2;
constexpr int kLoupeHeight = kLoupeWidth + 20;

// A screen of many colours, so that the loupe's cells differ.
QImage PatternScreen() {
  QImage screen(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
  for (int y = 0; y < kScreenHeight; ++y) {
    auto* row = reinterpret_cast<QRgb*>(screen.scanLine(y));
    for (int x = 0; x < kScreenWidth; ++x) {
      row[x] = qRgb(x % 256, y % 256, (x * y) % 256);
    }
  }
  return screen;
}

// The baseline: the loupe's area of the screen copied row by row.
void BM_CopyLoupeArea(benchmark::State& state) {
  const QImage screen = PatternScreen();
  QImage target(kLoupeWidth, kLoupeHeight, QImage::Format_RGB32);
  const auto rowBytes = static_cast<std::size_t>(kLoupeWidth) * 4;
  for (auto _ : state) {
    for (int y = 0; y < kLoupeHeight; ++y) {
      std::memcpy(target.scanLine(y), screen.constScanLine(500 + y) + 600 * 4, rowBytes);
    }
    benchmark::DoNotOptimize(target.constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyLoupeArea)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One pixel to the right and back in turn, the loupe following.
void BM_LoupePointerMove(benchmark::State& state) {
  ScreenLoupe loupe(PatternScreen());
  loupe.setGeometry(0, 0, kScreenWidth, kScreenHeight);
  loupe.show();
  QApplication::processEvents();
  int x = 600;
  for (auto _ : state) {
    x = x == 600 ? 601 : 600;
    const QPointF at(x, 500);
    QMouseEvent move(QEvent::MouseMove, at, loupe.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&loupe, &move);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_LoupePointerMove)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Application->Initialize(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
