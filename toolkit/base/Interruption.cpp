#include "toolkit/base/Interruption.h"

#include "toolkit/base/Exceptions.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

// Read by the handler, which may run on any thread: lock-free atomics are safe there.
std::atomic<bool> requested{false};
std::atomic<int> wakeDescriptor{-1};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

constexpr std::array<int, 3> kEndSignals = {SIGTERM, SIGINT, SIGHUP};

struct Installed {
  std::array<int, 2> pipe{-1, -1};
  std::array<struct sigaction, kEndSignals.size()> previousEnd{};
  struct sigaction previousFileSize {};
};
std::unique_ptr<Installed> installed;

std::function<void()>& PointHook() {
  static std::function<void()> hook;
  return hook;
}

// Async-signal-safe: an atomic store and a write.
void RecordEndRequest(int /*signal*/) {
  const int savedErrno = errno;
  requested.store(true);
  const int descriptor = wakeDescriptor.load();
  const char byte = 1;
  if (descriptor >= 0 && ::write(descriptor, &byte, 1) < 0) {
    // A full pipe already wakes the loop.
  }
  errno = savedErrno;
}

// Cannot fail: every signal set here may be caught or ignored.
void SetAction(int signal, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigfillset(&action.sa_mask);
  // System calls the handler interrupts go on as if it had not run.
  action.sa_flags = SA_RESTART;
  ::sigaction(signal, &action, previous);
}

}  // namespace

InterruptionHandlers::InterruptionHandlers() {
  if (installed != nullptr) {
    throw std::logic_error("interruption handlers are already installed");
  }
  auto state = std::make_unique<Installed>();
  if (::pipe2(state->pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::system_error(errno, std::generic_category(), "pipe2");
  }
  wakeDescriptor.store(state->pipe[1]);
  for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
    SetAction(kEndSignals[i], RecordEndRequest, &state->previousEnd[i]);
  }
  SetAction(SIGXFSZ, SIG_IGN, &state->previousFileSize);
  installed = std::move(state);
}

InterruptionHandlers::~InterruptionHandlers() {
  for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
    ::sigaction(kEndSignals[i], &installed->previousEnd[i], nullptr);
  }
  ::sigaction(SIGXFSZ, &installed->previousFileSize, nullptr);
  wakeDescriptor.store(-1);
  ::close(installed->pipe[0]);
  ::close(installed->pipe[1]);
  installed.reset();
  requested.store(false);
}

int InterruptionHandlers::Descriptor() const {
  return installed->pipe[0];
}

bool InterruptionRequested() {
  return requested.load();
}

void CheckInterruption() {
  if (const std::function<void()>& hook = PointHook()) {
    hook();
  }
  if (requested.load()) {
    throw EAbort();
  }
}

void SetInterruptionPointHook(std::function<void()> hook) {
  PointHook() = std::move(hook);
}
