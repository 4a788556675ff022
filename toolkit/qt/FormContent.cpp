#include "toolkit/qt/FormContent.h"

#include "toolkit/qt/QtMouse.h"

#include <QMouseEvent>

FormContent::FormContent(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setMouseTracking(true);
}

// Moves over a child that does not take them themselves propagate here; only the form's own
// surface counts. x, y are client-area pixels, as for any window's mouse event.
void FormContent::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (childAt(position) != nullptr || !OnMouseMove) {
    return;
  }
  const QPoint client = mapToParent(position);
  OnMouseMove(ShiftStateOf(*event), client.x(), client.y());
}
