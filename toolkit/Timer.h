#pragma once

#include "toolkit/Component.h"
#include "toolkit/Events.h"

#include <memory>

// Ticks are events of the message loop: none arrives while a handler runs, and missed ticks
// do not queue up.
class TTimer : public TComponent {
public:
  explicit TTimer(TForm& owner);
  ~TTimer() override;

  int Interval() const;
  // Milliseconds.
  void SetInterval(int interval);
  bool Enabled() const;
  void SetEnabled(bool enabled);

  // Runs OnTimer as a tick would.
  void Tick();

  TNotifyEvent OnTimer;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
