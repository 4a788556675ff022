#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class GaugeWidget;

// What screen readers see of a gauge: a progress bar whose value is the whole percentage it
// shows, from 0 to 100, read as its text ("42%").
class AccessibleGauge : public QAccessibleWidget, public QAccessibleValueInterface {
public:
  explicit AccessibleGauge(GaugeWidget* bar);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;

  QVariant currentValue() const override;
  // The value follows the program's progress alone: readers cannot set it.
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

private:
  const GaugeWidget& Bar() const;
};
