#include "toolkit/qt/GaugeWidget.h"

#include "toolkit/qt/QtColour.h"

#include <QAccessible>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QString>

namespace {

constexpr int kSmallestTextPixels = 6;

}  // namespace

GaugeWidget::GaugeWidget(QWidget* parent) : QWidget(parent) {
  // Every pixel is painted, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GaugeWidget::SetState(bool vertical, TColor foreColour, int percent, const std::string& text) {
  const bool announce = percent != percent_;
  vertical_ = vertical;
  foreColour_ = foreColour;
  percent_ = percent;
  text_ = QString::fromStdString(text);
  if (announce) {
    QAccessibleValueChangeEvent event(this, percent_);
    QAccessible::updateAccessibility(&event);
  }
}

void GaugeWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect frame = rect();
  painter.setPen(Qt::black);
  painter.drawRect(frame.adjusted(0, 0, -1, -1));

  const QRect inside = frame.adjusted(1, 1, -1, -1);
  painter.fillRect(inside, Qt::white);
  QRect filled = inside;
  if (vertical_) {
    filled.setTop(inside.bottom() + 1 - inside.height() * percent_ / 100);
  } else {
    filled.setWidth(inside.width() * percent_ / 100);
  }
  painter.fillRect(filled, ToQColor(foreColour_));

  // A narrow vertical bar cannot hold "100%" in the window's font: shrink the text to fit.
  QFont font = painter.font();
  while (font.pixelSize() > kSmallestTextPixels &&
         QFontMetrics(font).horizontalAdvance(text_) > inside.width()) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  painter.setFont(font);
  painter.setClipRegion(QRegion(inside).subtracted(QRegion(filled)));
  painter.drawText(inside, Qt::AlignCenter, text_);
  painter.setClipRect(filled);
  painter.setPen(Qt::white);
  painter.drawText(inside, Qt::AlignCenter, text_);
}
