#include "toolkit/qt/AccessibleFactory.h"

#include "toolkit/qt/AccessibleGauge.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/GaugeWidget.h"
#include "toolkit/qt/ImageWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

namespace {

// Qt asks for each class of an object's meta-object chain; the toolkit's widgets declare no
// meta-object of their own, so they are told apart by their C++ type.
QAccessibleInterface* CreateAccessible(const QString& /*className*/, QObject* object) {
  if (auto* bar = dynamic_cast<GaugeWidget*>(object)) {
    return new AccessibleGauge(bar);
  }
  if (auto* view = dynamic_cast<ImageWidget*>(object)) {
    return new QAccessibleWidget(view, QAccessible::Graphic);
  }
  if (auto* window = dynamic_cast<FormWindow*>(object)) {
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
  QAccessible::installFactory(&CreateAccessible);
}
