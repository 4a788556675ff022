#include "toolkit/Timer.h"

#include "toolkit/ErrorBoundary.h"

#include <QTimer>

struct TTimer::Impl {
  // Starts the count afresh, or stops it; an interval of 0 or less never ticks.
  void Apply() {
    if (enabled && interval > 0) {
      timer.start(interval);
    } else {
      timer.stop();
    }
  }

  QTimer timer;
  int interval = 1000;
  bool enabled = true;
};

TTimer::TTimer(TForm& owner) : TComponent(owner), impl_(std::make_unique<Impl>()) {
  QObject::connect(&impl_->timer, &QTimer::timeout, &impl_->timer, [this] { Tick(); });
  impl_->Apply();
}

TTimer::~TTimer() = default;

int TTimer::Interval() const {
  return impl_->interval;
}

// Setting the value it already has leaves the running count alone.
void TTimer::SetInterval(int interval) {
  if (interval == impl_->interval) {
    return;
  }
  impl_->interval = interval;
  impl_->Apply();
}

bool TTimer::Enabled() const {
  return impl_->enabled;
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == impl_->enabled) {
    return;
  }
  impl_->enabled = enabled;
  impl_->Apply();
}

void TTimer::Tick() {
  InvokeHandler(OnTimer, this);
}
