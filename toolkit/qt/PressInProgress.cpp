#include "toolkit/qt/PressInProgress.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>

namespace {

// Follows the mouse button events the application delivers, to know which widget holds the
// press in progress and with which buttons.
class PressTracker : public QObject {
public:
  explicit PressTracker(QObject* parent) : QObject(parent) {}

  void EndPress();
  bool Ending() const { return ending_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The last widget offered the press: the one that took it, or its window when none did.
  QPointer<QWidget> holder_;
  Qt::MouseButtons held_;
  bool ending_ = false;
};

PressTracker* tracker = nullptr;

bool PressTracker::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A press that a widget does not take travels on to its parent, each step through here.
      if (watched->isWidgetType()) {
        holder_ = static_cast<QWidget*>(watched);
        held_ = static_cast<QMouseEvent*>(event)->buttons();
      }
      break;
    case QEvent::MouseButtonRelease:
      held_ = static_cast<QMouseEvent*>(event)->buttons();
      if (held_ == Qt::NoButton) {
        holder_ = nullptr;
      }
      break;
    default:
      break;
  }
  return false;
}

void PressTracker::EndPress() {
  if (ending_) {
    return;
  }
  const QScopedValueRollback<bool> ending(ending_, true);
  const QPointF outside(-1, -1);
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    if (holder_ == nullptr || !held_.testFlag(button)) {
      continue;
    }
    const Qt::MouseButtons remaining = held_ & ~Qt::MouseButtons(button);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, holder_->mapToGlobal(outside), button,
                        remaining, QApplication::keyboardModifiers());
    QApplication::sendEvent(holder_, &release);
  }
  holder_ = nullptr;
  held_ = Qt::NoButton;
}

// Watches from the moment the application object exists, before any press.
void InstallTracker() {
  tracker = new PressTracker(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(tracker);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallTracker)

void EndPressInProgress() {
  if (tracker != nullptr) {
    tracker->EndPress();
  }
}

bool EndingPressInProgress() {
  return tracker != nullptr && tracker->Ending();
}
