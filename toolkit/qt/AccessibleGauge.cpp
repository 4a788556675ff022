#include "toolkit/qt/AccessibleGauge.h"

#include "toolkit/qt/GaugeWidget.h"

#include <QVariant>

AccessibleGauge::AccessibleGauge(GaugeWidget* bar)
    : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

void* AccessibleGauge::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) {
    return static_cast<QAccessibleValueInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QString AccessibleGauge::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) {
    return Bar().Text();
  }
  return QAccessibleWidget::text(t);
}

QVariant AccessibleGauge::currentValue() const {
  return Bar().Percent();
}

void AccessibleGauge::setCurrentValue(const QVariant& /*value*/) {}

QVariant AccessibleGauge::maximumValue() const {
  return 100;
}

QVariant AccessibleGauge::minimumValue() const {
  return 0;
}

QVariant AccessibleGauge::minimumStepSize() const {
  return 1;
}

const GaugeWidget& AccessibleGauge::Bar() const {
  return *static_cast<const GaugeWidget*>(widget());
}
