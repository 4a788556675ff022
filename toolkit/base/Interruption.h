#pragma once

#include <functional>

// While an instance lives, SIGTERM, SIGINT and SIGHUP no longer kill the process: each records a
// request to end, which the message loop answers by closing the main form and a long operation
// by aborting at its next interruption point, so that nothing is left half written. SIGXFSZ is
// ignored, so that writing past a file-size limit fails like a full disk. At most one instance
// lives at a time; when it ends, the previous handling of these signals comes back and the
// request is forgotten.
class InterruptionHandlers {
public:
  InterruptionHandlers();
  ~InterruptionHandlers();
  InterruptionHandlers(const InterruptionHandlers&) = delete;
  InterruptionHandlers& operator=(const InterruptionHandlers&) = delete;

  // Becomes readable once a signal asks the program to end.
  int Descriptor() const;
};

// Whether a signal has asked the program to end.
bool InterruptionRequested();

// An interruption point: throws EAbort once a signal has asked the program to end.
void CheckInterruption();

// Tests hold a long operation part way: hook runs at each interruption point, before the check.
// An empty hook removes it.
void SetInterruptionPointHook(std::function<void()> hook);
