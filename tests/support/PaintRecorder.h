#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

// Records the paint events a widget receives from its creation on: how many, and the region
// they covered.
class PaintRecorder : public QObject {
public:
  explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }

  QRegion painted;
  int paints = 0;

protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      painted += static_cast<QPaintEvent*>(event)->region();
      ++paints;
    }
    return false;
  }
};
