#include "qt/FormWindow.h"

#include "Form.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QResizeEvent>

FormWindow::FormWindow(TForm& form) : form_(form) {}

// Only a window on screen reports changes: a hidden window's geometry is what the form set, and
// Qt delivers its resize events late, at the first show.
void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (isVisible()) {
    form_.WindowResized(event->size().width(), event->size().height());
  }
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (isVisible()) {
    // pos() of a top-level window is its frame's corner, as the form's Left and Top.
    form_.left_ = x();
    form_.top_ = y();
  }
}

// The window system's close button: the form decides between hiding and ending the program.
void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  form_.Close();
}
