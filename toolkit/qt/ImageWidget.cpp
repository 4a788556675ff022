#include "qt/ImageWidget.h"

#include "Picture.h"
#include "qt/QtColour.h"
#include "qt/QtMouse.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <utility>

namespace {

// The bitmap's rows as a QImage that shares, never copies, their memory. Valid while the
// bitmap lives unchanged in size and format.
QImage RowsAsImage(const TBitmap& bitmap) {
  const QImage::Format format =
      bitmap.PixelFormat() == TPixelFormat::pf24bit ? QImage::Format_BGR888 : QImage::Format_RGB32;
  return QImage(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(), bitmap.BytesPerLine(), format);
}

}  // namespace

ImageWidget::ImageWidget(const TPicture& picture, std::function<TColor()> face, QWidget* parent)
    : QWidget(parent), picture_(picture), face_(std::move(face)) {
  // Every exposed pixel is painted, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

// Paints each exposed rectangle on its own: a crosshair move exposes two thin strips, and their
// bounding rectangle would be most of the picture.
void ImageWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QColor face = ToQColor(face_());
  const TBitmap* bitmap = picture_.Bitmap();
  if (!picture_.HasPixels()) {
    for (const QRect& exposed : event->region()) {
      painter.fillRect(exposed, face);
    }
    return;
  }
  const QImage rows = RowsAsImage(*bitmap);
  for (const QRect& exposed : event->region()) {
    const QRect inside = exposed & rows.rect();
    if (!inside.isEmpty()) {
      painter.drawImage(inside.topLeft(), rows, inside);
    }
    for (const QRect& outside : QRegion(exposed).subtracted(QRegion(rows.rect()))) {
      painter.fillRect(outside, face);
    }
  }
}

void ImageWidget::mousePressEvent(QMouseEvent* event) {
  Press(*event);
}

// Qt sends the second press of a double-click as its own event type; the image treats it as
// another press, marked ssDouble, whose release gives no click.
void ImageWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  Press(*event);
}

void ImageWidget::Press(QMouseEvent& event) {
  const std::optional<TMouseButton> button = MouseButtonOf(event);
  if (!button) {
    return;
  }
  if (*button == TMouseButton::mbLeft) {
    clickPending_ = event.type() == QEvent::MouseButtonPress;
  }
  const QPoint position = event.position().toPoint();
  if (OnMouseDown) {
    OnMouseDown(*button, ShiftStateOf(event), position.x(), position.y());
  }
}

// Qt grabs the mouse for any pressed button. The left button's grab is wanted (moves from
// outside arrive, with negative positions above or left); with only the right button held,
// moves count only over the widget.
void ImageWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (event->buttons() == Qt::RightButton && !rect().contains(position)) {
    return;
  }
  if (OnMouseMove) {
    OnMouseMove(ShiftStateOf(*event), position.x(), position.y());
  }
}

// Every release reaches the widget that saw the press, wherever the pointer is, so a pan that
// ends outside still ends.
void ImageWidget::mouseReleaseEvent(QMouseEvent* event) {
  const std::optional<TMouseButton> button = MouseButtonOf(*event);
  if (!button) {
    return;
  }
  const QPoint position = event->position().toPoint();
  if (OnMouseUp) {
    OnMouseUp(*button, ShiftStateOf(*event), position.x(), position.y());
  }
  if (*button == TMouseButton::mbLeft && clickPending_) {
    clickPending_ = false;
    if (rect().contains(position) && OnClick) {
      OnClick();
    }
  }
}
