#include "qt/FormWindow.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWindow>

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
