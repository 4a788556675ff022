#include "qt/GaugeWidget.h"

#include "Gauge.h"
#include "qt/QtColour.h"

#include <QAccessible>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QString>

namespace {

constexpr int kSmallestTextPixels = 6;

}  // namespace

GaugeWidget::GaugeWidget(const TGauge& gauge, QWidget* parent) : QWidget(parent), gauge_(gauge) {
  // Every pixel is painted, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int GaugeWidget::Percent() const {
  return gauge_.PercentDone();
}

QString GaugeWidget::Text() const {
  return QString::fromStdString(gauge_.Text());
}

void GaugeWidget::AnnouncePercent() {
  QAccessibleValueChangeEvent event(this, Percent());
  QAccessible::updateAccessibility(&event);
}

void GaugeWidget::paintEvent(QPaintEvent* /*event*/) {
  ++paintCount_;
  QPainter painter(this);
  const QRect frame = rect();
  painter.setPen(Qt::black);
  painter.drawRect(frame.adjusted(0, 0, -1, -1));

  const QRect inside = frame.adjusted(1, 1, -1, -1);
  painter.fillRect(inside, Qt::white);
  const int percent = Percent();
  QRect filled = inside;
  if (gauge_.Kind() == gkVerticalBar) {
    filled.setTop(inside.bottom() + 1 - inside.height() * percent / 100);
  } else {
    filled.setWidth(inside.width() * percent / 100);
  }
  painter.fillRect(filled, ToQColor(gauge_.ForeColor()));

  const QString text = Text();
  // A narrow vertical bar cannot hold "100%" in the window's font: shrink the text to fit.
  QFont font = painter.font();
  while (font.pixelSize() > kSmallestTextPixels &&
         QFontMetrics(font).horizontalAdvance(text) > inside.width()) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  painter.setFont(font);
  painter.setClipRegion(QRegion(inside).subtracted(QRegion(filled)));
  painter.drawText(inside, Qt::AlignCenter, text);
  painter.setClipRect(filled);
  painter.setPen(Qt::white);
  painter.drawText(inside, Qt::AlignCenter, text);
}
