#include "toolkit/qt/ImageWidget.h"

#include "toolkit/graphics/Canvas.h"
#include "toolkit/graphics/Picture.h"
#include "toolkit/qt/BitmapRows.h"
#include "toolkit/qt/DevicePixels.h"
#include "toolkit/qt/QtColour.h"
#include "toolkit/qt/QtMouse.h"

#include "toolkit/Image.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

// Area (inside the bitmap) of a 24-bit bitmap as a 32-bit image. Qt has no direct path for
// 24-bit sources: it draws them span by span and hands the spans of a tall area to its thread
// pool, so that every crosshair move would wait on other threads. A 32-bit image of the
// exposed part alone is copied straight into the window's buffer.
void RowAsRgb32Plain(const std::uint8_t* source, QRgb* target, int width) {
  for (int x = 0; x < width; ++x, source += 3) {
    target[x] = qRgb(source[2], source[1], source[0]);
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The bytes are already in RGB32's blue, green, red order and need only the opaque fourth:
// one shuffle makes four pixels, several times as fast as pixel by pixel. Each load reads the
// 12 bytes of its four pixels and 4 more, so the row's last pixels go one by one.
__attribute__((target("ssse3"))) void RowAsRgb32Ssse3(const std::uint8_t* source, QRgb* target,
                                                      int width) {
  const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  int x = 0;
  for (; x + 6 <= width; x += 4, source += 12) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x),
                     _mm_or_si128(_mm_shuffle_epi8(pixels, spread), opaque));
  }
  RowAsRgb32Plain(source, target + x, width - x);
}
#endif

using RowAsRgb32 = void (*)(const std::uint8_t* source, QRgb* target, int width);

RowAsRgb32 FastestRowAsRgb32() {
#if defined(__x86_64__) && defined(__GNUC__)
  if (__builtin_cpu_supports("ssse3")) {
    return RowAsRgb32Ssse3;
  }
#endif
  return RowAsRgb32Plain;
}

QImage AreaAsRgb32(const TBitmap& bitmap, const QRect& area) {
  static const RowAsRgb32 convert = FastestRowAsRgb32();
  QImage image(area.size(), QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y) {
    convert(bitmap.ScanLine(area.top() + y) + 3 * static_cast<std::size_t>(area.left()),
            reinterpret_cast<QRgb*>(image.scanLine(y)), area.width());
  }
  return image;
}

bool Crosses(const QRect& area, const QPoint& cross) {
  return (cross.y() >= area.top() && cross.y() <= area.bottom()) ||
         (cross.x() >= area.left() && cross.x() <= area.right());
}

// Area (inside the bitmap) as a bitmap of its own with the crosshair's lines drawn in, by the
// canvas that drew them into the whole picture, from the picture's edges so that the dashes fall
// where they fell there.
std::unique_ptr<TBitmap> CrossedArea(const TBitmap& bitmap, const QRect& area,
                                     const QPoint& cross) {
  auto part = std::make_unique<TBitmap>(area.width(), area.height(), bitmap.PixelFormat());
  const auto pixelBytes = static_cast<std::size_t>(bitmap.BytesPerPixel());
  for (int y = 0; y < area.height(); ++y) {
    std::memcpy(
        part->ScanLine(y),
        bitmap.ScanLine(area.top() + y) + pixelBytes * static_cast<std::size_t>(area.left()),
        pixelBytes * static_cast<std::size_t>(area.width()));
  }
  TCanvas canvas(*part);
  canvas.Pen().Color = clRed;
  canvas.Pen().Mode = pmNotXor;
  canvas.Pen().Style = psDash;
  // Lines stop one pixel short of their end, so ending at the picture's size covers its last
  // column and row.
  if (cross.y() >= 0) {
    canvas.MoveTo(-area.left(), cross.y() - area.top());
    canvas.LineTo(bitmap.Width() - area.left(), cross.y() - area.top());
  }
  if (cross.x() >= 0) {
    canvas.MoveTo(cross.x() - area.left(), -area.top());
    canvas.LineTo(cross.x() - area.left(), bitmap.Height() - area.top());
  }
  return part;
}

// Area (inside the bitmap) as a 32-bit image, with the crosshair's lines where they cross it.
QImage AreaImage(const TBitmap& bitmap, const QRect& area, const QPoint& cross) {
  if (!Crosses(area, cross)) {
    return bitmap.PixelFormat() == TPixelFormat::pf24bit ? AreaAsRgb32(bitmap, area)
                                                         : RowsOf(bitmap).copy(area);
  }
  const std::unique_ptr<TBitmap> part = CrossedArea(bitmap, area, cross);
  const QRect whole(0, 0, area.width(), area.height());
  return part->PixelFormat() == TPixelFormat::pf24bit ? AreaAsRgb32(*part, whole)
                                                      : RowsOf(*part).copy(whole);
}

// Draws area (inside the bitmap) of the bitmap 1:1 at the same place, with the crosshair.
void DrawArea(QPainter& painter, const TBitmap& bitmap, const QRect& area, const QPoint& cross) {
  if (bitmap.PixelFormat() == TPixelFormat::pf24bit || Crosses(area, cross)) {
    painter.drawImage(area.topLeft(), AreaImage(bitmap, area, cross));
  } else {
    painter.drawImage(area.topLeft(), RowsOf(bitmap), area);
  }
}

int FloorDivide(int value, int divisor) {
  return (value >= 0 ? value : value - (divisor - 1)) / divisor;
}

// Draws the part `exposed` (widget pixels, inside the magnified picture) of the bitmap with
// each pixel an m x m block, and the grid over the blocks' last column and row from
// TImage::kGridMagnification on. Each widget pixel takes its picture pixel's colour whole.
void DrawMagnifiedArea(QPainter& painter, const TBitmap& bitmap, const QRect& exposed, int m,
                       const QPoint& cross) {
  const QRect area(QPoint(exposed.left() / m, exposed.top() / m),
                   QPoint(exposed.right() / m, exposed.bottom() / m));
  const QImage source = AreaImage(bitmap, area, cross);
  const bool grid = m >= TImage::kGridMagnification;
  const QRgb gridColour = ToQColor(TImage::kGridColour).rgb();
  QImage image(exposed.size(), QImage::Format_RGB32);
  const auto rowBytes = static_cast<std::size_t>(image.bytesPerLine());
  // Rows of one picture row are alike, so each is made once and copied.
  int madeRow = -1;
  for (int y = 0; y < exposed.height(); ++y) {
    auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int viewY = exposed.top() + y;
    if (grid && viewY % m == m - 1) {
      std::fill_n(target, exposed.width(), gridColour);
      continue;
    }
    const int pictureRow = viewY / m - area.top();
    if (pictureRow == madeRow) {
      std::memcpy(target, image.scanLine(y - 1), rowBytes);
      continue;
    }
    madeRow = pictureRow;
    const auto* row = reinterpret_cast<const QRgb*>(source.scanLine(pictureRow));
    int phase = exposed.left() % m;
    for (int x = 0; x < exposed.width(); ++x) {
      target[x] = grid && phase == m - 1 ? gridColour : *row;
      if (++phase == m) {
        phase = 0;
        ++row;
      }
    }
  }
  painter.drawImage(exposed.topLeft(), image);
}

}  // namespace

ImageWidget::ImageWidget(const TPicture& picture, std::function<TColor()> face, QWidget* parent)
    : QWidget(parent), picture_(picture), face_(std::move(face)) {
  QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (now == this && old != this) {
      focusedBefore_ = old;
    }
  });
  // Every exposed pixel is painted, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

// Paints each exposed rectangle on its own: a crosshair move exposes two thin strips, and their
// bounding rectangle would be most of the picture.
void ImageWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // On a high-density screen each picture pixel takes the device pixels nearest to it, all of
  // its own colour, never a blend with its neighbours (see qt/DevicePixels.h).
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QColor face = ToQColor(face_());
  const TBitmap* bitmap = picture_.Bitmap();
  const int m = magnification_;
  const QRect pictureRect =
      picture_.HasPixels() ? QRect(0, 0, bitmap->Width() * m, bitmap->Height() * m) : QRect();
  for (const QRect& exposed : event->region()) {
    // Clipped to one rectangle, Qt copies and fills directly; under the clip of a region of
    // several it goes span by span, again over its thread pool.
    painter.setClipRect(exposed);
    const QRect inside = exposed & pictureRect;
    if (!inside.isEmpty() && m == 1) {
      DrawArea(painter, *bitmap, inside, cross_);
    } else if (!inside.isEmpty()) {
      DrawMagnifiedArea(painter, *bitmap, inside, m, cross_);
    }
    for (const QRect& outside : QRegion(exposed).subtracted(QRegion(pictureRect))) {
      painter.fillRect(outside, face);
    }
  }
}

// The window system's events carry the position in the widget rounded to whole logical
// pixels, which at a scale of 2 puts the right half of a picture pixel's block on the next
// pixel, and the position in the window unrounded. Events made up elsewhere carry another
// position in the window (Qt's own moves after a window change carry (-1, -1), tests the
// widget's position): then the widget's position is all there is.
QPoint ImageWidget::SurfacePoint(const QMouseEvent& event) const {
  const QPoint origin = mapTo(window(), QPoint(0, 0));
  const QPointF inWindow = event.scenePosition();
  const QPointF rounding = inWindow - QPointF(origin) - event.position();
  if (std::abs(rounding.x()) > 0.5 || std::abs(rounding.y()) > 0.5) {
    return event.position().toPoint();
  }
  const qreal scale = devicePixelRatioF();
  return {LogicalPixelOf(DevicePixelUnder(inWindow.x(), scale), scale) - origin.x(),
          LogicalPixelOf(DevicePixelUnder(inWindow.y(), scale), scale) - origin.y()};
}

QPoint ImageWidget::PictureAt(const QPoint& surface) const {
  return {FloorDivide(surface.x(), magnification_), FloorDivide(surface.y(), magnification_)};
}

void ImageWidget::SetMagnification(int magnification) {
  magnification_ = magnification;
  update();
}

void ImageWidget::SetCrosshair(const QPoint& cross) {
  if (cross == cross_) {
    return;
  }
  UpdateCrosshair(cross_);
  cross_ = cross;
  UpdateCrosshair(cross_);
}

// Only the two thin strips are repainted, not their bounding rectangle.
void ImageWidget::UpdateCrosshair(const QPoint& cross) {
  const int m = magnification_;
  if (cross.y() >= 0) {
    update(QRect(0, cross.y() * m, width(), m));
  }
  if (cross.x() >= 0) {
    update(QRect(cross.x() * m, 0, m, height()));
  }
}

std::optional<QPoint> ImageWidget::PointerPicturePoint() const {
  const QPoint global = QCursor::pos();
  if (QApplication::widgetAt(global) != this) {
    return std::nullopt;
  }
  return PictureAt(mapFromGlobal(global));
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
  const QPoint position = PicturePoint(event);
  if (OnMouseDown) {
    OnMouseDown(*button, ShiftStateOf(event), position.x(), position.y());
  }
}

// Qt grabs the mouse for any pressed button. The left button's grab is wanted (moves from
// outside arrive, with negative positions above or left); with only the right button held,
// moves count only over the widget.
void ImageWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint surface = SurfacePoint(*event);
  if (event->buttons() == Qt::RightButton && !rect().contains(surface)) {
    return;
  }
  const QPoint position = PictureAt(surface);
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
  const QPoint surface = SurfacePoint(*event);
  const QPoint position = PictureAt(surface);
  if (OnMouseUp) {
    OnMouseUp(*button, ShiftStateOf(*event), position.x(), position.y());
  }
  if (*button == TMouseButton::mbLeft && clickPending_) {
    clickPending_ = false;
    if (rect().contains(surface) && OnClick) {
      OnClick();
    }
  }
}

void ImageWidget::wheelEvent(QWheelEvent* event) {
  const QPoint surface(static_cast<int>(std::floor(event->position().x())),
                       static_cast<int>(std::floor(event->position().y())));
  const QPoint picture = PictureAt(surface);
  const TMouseWheel wheel{.shift = KeyStateOf(event->modifiers()),
                          .angleX = event->angleDelta().x(),
                          .angleY = event->angleDelta().y(),
                          .pixelsX = event->pixelDelta().x(),
                          .pixelsY = event->pixelDelta().y(),
                          .x = picture.x(),
                          .y = picture.y(),
                          .surfaceX = surface.x(),
                          .surfaceY = surface.y()};
  if (!OnMouseWheel || !OnMouseWheel(wheel)) {
    event->ignore();
  }
}

namespace {

TKey KeyOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Left:
      return TKey::vkLeft;
    case Qt::Key_Right:
      return TKey::vkRight;
    case Qt::Key_Up:
      return TKey::vkUp;
    case Qt::Key_Down:
      return TKey::vkDown;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return TKey::vkReturn;
    case Qt::Key_Space:
      return TKey::vkSpace;
    // "=" is the unshifted "+" on most keyboards.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return TKey::vkPlus;
    case Qt::Key_Minus:
      return TKey::vkMinus;
    case Qt::Key_0:
      return TKey::vk0;
    default:
      return TKey::vkOther;
  }
}

}  // namespace

void ImageWidget::keyPressEvent(QKeyEvent* event) {
  const TKey key = KeyOf(*event);
  if (key == TKey::vkOther || !OnKeyDown) {
    QWidget::keyPressEvent(event);
    return;
  }
  OnKeyDown(key, KeyStateOf(event->modifiers()));
}

// The view is in no focus order, so Tab and Shift+Tab go on from the control focused before it.
bool ImageWidget::focusNextPrevChild(bool next) {
  QWidget* from = focusedBefore_.data();
  if (from == nullptr || from->window() != window()) {
    return QWidget::focusNextPrevChild(next);
  }
  for (QWidget* candidate = next ? from->nextInFocusChain() : from->previousInFocusChain();
       candidate != from;
       candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain()) {
    if (candidate->window() == window() && candidate->isVisible() && candidate->isEnabled() &&
        (candidate->focusPolicy() & Qt::TabFocus) != 0) {
      candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return QWidget::focusNextPrevChild(next);
}
