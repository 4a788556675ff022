#include "toolkit/ScreenColourPick.h"

#include "toolkit/qt/PortalColourPick.h"
#include "toolkit/qt/ScreenLoupe.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

namespace {

// Long enough for the windows that hidden ones uncover to repaint before the screen is read.
constexpr int kSettleMs = 150;

// The program's shown windows, hidden while it lives and then shown again, the active one
// active again.
class WindowsAside {
public:
  WindowsAside() : active_(QApplication::activeWindow()) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) {
        hidden_.emplace_back(window);
        window->hide();
      }
    }
  }
  ~WindowsAside() {
    for (const QPointer<QWidget>& window : hidden_) {
      if (window) {
        window->show();
      }
    }
    if (active_) {
      active_->activateWindow();
    }
  }
  WindowsAside(const WindowsAside&) = delete;
  WindowsAside& operator=(const WindowsAside&) = delete;

  bool Any() const { return !hidden_.empty(); }

private:
  QPointer<QWidget> active_;
  std::vector<QPointer<QWidget>> hidden_;
};

void LetTheScreenSettle() {
  QEventLoop loop;
  QTimer::singleShot(kSettleMs, &loop, &QEventLoop::quit);
  loop.exec();
}

// The whole screen, where X11 lets the program read it.
std::optional<QImage> GrabScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (QGuiApplication::platformName() != "xcb" || screen == nullptr) {
    return std::nullopt;
  }
  QImage grab = screen->grabWindow(0).toImage();
  if (grab.isNull()) {
    return std::nullopt;
  }
  return grab;
}

}  // namespace

TScreenPick PickColourFromScreen() {
  const WindowsAside aside;
  if (aside.Any()) {
    LetTheScreenSettle();
  }
  if (std::optional<QImage> screen = GrabScreen()) {
    ScreenLoupe loupe(*screen);
    return loupe.Run();
  }
  return PickColourThroughPortal();
}
