#include "toolkit/qt/FormWindow.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>

// Every paint of any part of the window, a control's or the scrolled content's, goes through
// one update request to the window, so the form hears of each paint pass once.
bool FormWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::UpdateRequest && isVisible()) {
    Painted();
  }
  return handled;
}

// An uncovered part of the window is put back from the backing store without any widget
// painting; it is a paint of the window all the same.
bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && isVisible()) {
    Painted();
  }
  return QWidget::eventFilter(watched, event);
}

// The native window exists from the first show on, and a change of window flags replaces it.
void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  windowHandle()->installEventFilter(this);
  WatchScreens();
}

void FormWindow::WatchScreens() {
  QWindow* handle = windowHandle();
  if (handle == watchedWindow_) {
    return;
  }
  watchedWindow_ = handle;
  // Queued: the window system reports the new screen before the move that took the window
  // there, and the window is placed from where it ended up.
  connect(
      handle, &QWindow::screenChanged, this, [this] { ScreenChanged(); }, Qt::QueuedConnection);
  WatchArea(screen());
}

void FormWindow::ScreenChanged() {
  QScreen* current = screen();
  WatchArea(current);
  ScreenAreaChanged(current->availableGeometry());
}

void FormWindow::WatchArea(QScreen* watched) {
  disconnect(areaWatch_);
  areaWatch_ = connect(watched, &QScreen::availableGeometryChanged, this,
                       [this](const QRect& area) { ScreenAreaChanged(area); });
}

// A hidden window is placed when it is next shown.
void FormWindow::ScreenAreaChanged(const QRect& area) {
  if (isVisible() && OnScreenAreaChanged) {
    OnScreenAreaChanged(area);
  }
}

// Only a window on screen reports changes: a hidden window's geometry is what the form set, and
// Qt delivers its resize events late, at the first show.
void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isVisible() && OnResized) {
    OnResized(event->size().width(), event->size().height());
  }
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (isVisible() && OnMoved) {
    // pos() of a top-level window is its frame's corner, as the form's Left and Top.
    OnMoved(x(), y());
  }
}

// The form decides between hiding and ending the program.
void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (OnCloseRequested) {
    OnCloseRequested();
  }
}

void FormWindow::Painted() {
  if (OnPainted) {
    OnPainted();
  }
}
