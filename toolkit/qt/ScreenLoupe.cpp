#include "toolkit/qt/ScreenLoupe.h"

#include "engine/ColourText.h"
#include "toolkit/qt/QtColour.h"

#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr int kCellsSide = kLoupeSide * kLoupeMagnification;
constexpr int kFrame = 1;
constexpr int kTextHeight = 20;
// Between the pointer and the loupe, so that the loupe never hides what it magnifies.
constexpr int kPointerGap = 24;
constexpr int kShiftStep = 10;

std::string SampleSizeText(int sampleSize) {
  if (sampleSize == 1) {
    return "1 px";
  }
  return std::to_string(sampleSize) + " x " + std::to_string(sampleSize);
}

// A 24-bit copy of the grab, rows in blue, green, red order.
void CopyRows(const QImage& screen, TBitmap& rows) {
  const QImage bgr = screen.convertToFormat(QImage::Format_BGR888);
  rows.SetPixelFormat(TPixelFormat::pf24bit);
  rows.SetSize(bgr.width(), bgr.height());
  const auto rowBytes = static_cast<std::size_t>(3 * bgr.width());
  for (int y = 0; y < bgr.height(); ++y) {
    std::memcpy(rows.ScanLine(y), bgr.constScanLine(y), rowBytes);
  }
}

// A rectangle outlined black outside and white inside, to be seen on any colour.
void Outline(QPainter& painter, const QRect& rect) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(rect.adjusted(-1, -1, 0, 0));
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

}  // namespace

ScreenLoupe::ScreenLoupe(const QImage& screen)
    : QWidget(nullptr,
              Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint),
      screen_(screen.convertToFormat(QImage::Format_RGB32)) {
  CopyRows(screen_, rows_);
  setWindowTitle("Pick a colour");
  setCursor(Qt::CrossCursor);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TScreenPick ScreenLoupe::Run() {
  const QRect area(QPoint(0, 0), screen_.deviceIndependentSize().toSize());
  setGeometry(area);
  pointer_ = PointerPixel(QCursor::pos());
  show();
  raise();
  activateWindow();
  grabKeyboard();
  grabMouse(Qt::CrossCursor);
  QEventLoop loop;
  loop_ = &loop;
  loop.exec();
  loop_ = nullptr;
  releaseMouse();
  releaseKeyboard();
  hide();
  return result_;
}

TScreenPoint ScreenLoupe::PointerPixel(QPointF windowPosition) const {
  const double ratio = screen_.devicePixelRatio();
  return MoveOnScreen({static_cast<int>(std::floor(windowPosition.x() * ratio)),
                       static_cast<int>(std::floor(windowPosition.y() * ratio))},
                      0, 0, screen_.width(), screen_.height());
}

QRect ScreenLoupe::LoupeRect() const {
  const double ratio = screen_.devicePixelRatio();
  const QPoint at(static_cast<int>(pointer_.x / ratio), static_cast<int>(pointer_.y / ratio));
  const QSize size(kCellsSide + 2 * kFrame, kCellsSide + 2 * kFrame + kTextHeight);
  int left = at.x() + kPointerGap;
  if (left + size.width() > width()) {
    left = at.x() - kPointerGap - size.width();
  }
  int top = at.y() + kPointerGap;
  if (top + size.height() > height()) {
    top = at.y() - kPointerGap - size.height();
  }
  return {QPoint(left, top), size};
}

void ScreenLoupe::MoveTo(TScreenPoint pointer) {
  if (pointer == pointer_) {
    return;
  }
  update(LoupeRect());
  pointer_ = pointer;
  update(LoupeRect());
}

void ScreenLoupe::Finish(TScreenPick::TOutcome outcome) {
  result_.outcome = outcome;
  if (outcome == TScreenPick::TOutcome::Picked) {
    result_.colour = SampleAverage(rows_, pointer_, sampleSize_);
    result_.hasPosition = true;
    result_.x = pointer_.x;
    result_.y = pointer_.y;
  }
  if (loop_ != nullptr) {
    loop_->quit();
  }
}

void ScreenLoupe::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect exposed = event->rect();
  const double ratio = screen_.devicePixelRatio();
  const QRectF source(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio,
                      exposed.height() * ratio);
  painter.drawImage(QRectF(exposed), screen_, source);
  if (exposed.intersects(LoupeRect())) {
    PaintLoupe(painter);
  }
}

void ScreenLoupe::PaintLoupe(QPainter& painter) {
  const QRect frame = LoupeRect();
  const QRect cells(frame.topLeft() + QPoint(kFrame, kFrame), QSize(kCellsSide, kCellsSide));
  painter.fillRect(frame, Qt::darkGray);
  // The screen pixels around the pointer, each drawn as one square; cells off the screen stay
  // the frame's grey.
  const TScreenPoint first = LoupeCellPixel(pointer_, 0, 0);
  const QRect around(first.x, first.y, kLoupeSide, kLoupeSide);
  const QRect shown = around.intersected(screen_.rect());
  if (!shown.isEmpty()) {
    const QPoint offset = (shown.topLeft() - around.topLeft()) * kLoupeMagnification;
    painter.drawImage(QRect(cells.topLeft() + offset, shown.size() * kLoupeMagnification), screen_,
                      shown);
  }
  const int half = kLoupeSide / 2;
  const QPoint centre = cells.topLeft() + QPoint(half, half) * kLoupeMagnification;
  if (sampleSize_ > 1) {
    const int reach = sampleSize_ / 2 * kLoupeMagnification;
    Outline(painter, QRect(centre - QPoint(reach, reach),
                           QSize(sampleSize_, sampleSize_) * kLoupeMagnification));
  }
  Outline(painter, QRect(centre, QSize(kLoupeMagnification, kLoupeMagnification)));
  const QRect text(frame.left() + 4, cells.bottom() + 1, frame.width() - 8, kTextHeight);
  painter.setPen(Qt::white);
  const ColourValue colour = SampleAverage(rows_, pointer_, sampleSize_);
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(HexText(colour)));
  painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromStdString(SampleSizeText(sampleSize_)));
}

void ScreenLoupe::mouseMoveEvent(QMouseEvent* event) {
  MoveTo(PointerPixel(event->position()));
}

void ScreenLoupe::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    MoveTo(PointerPixel(event->position()));
    Finish(TScreenPick::TOutcome::Picked);
  } else if (event->button() == Qt::RightButton) {
    Finish(TScreenPick::TOutcome::Cancelled);
  }
}

void ScreenLoupe::keyPressEvent(QKeyEvent* event) {
  const int step = (event->modifiers() & Qt::ShiftModifier) != 0 ? kShiftStep : 1;
  int dx = 0;
  int dy = 0;
  switch (event->key()) {
    case Qt::Key_Left:
      dx = -step;
      break;
    case Qt::Key_Right:
      dx = step;
      break;
    case Qt::Key_Up:
      dy = -step;
      break;
    case Qt::Key_Down:
      dy = step;
      break;
    case Qt::Key_1:
    case Qt::Key_3:
    case Qt::Key_5:
      sampleSize_ = event->key() - Qt::Key_0;
      update(LoupeRect());
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Finish(TScreenPick::TOutcome::Picked);
      return;
    case Qt::Key_Escape:
      Finish(TScreenPick::TOutcome::Cancelled);
      return;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  MoveTo(MoveOnScreen(pointer_, dx, dy, screen_.width(), screen_.height()));
  // The mouse pointer follows, so that the next mouse move goes on from here.
  const double ratio = screen_.devicePixelRatio();
  QCursor::setPos(mapToGlobal(
      QPoint(static_cast<int>(pointer_.x / ratio), static_cast<int>(pointer_.y / ratio))));
}
