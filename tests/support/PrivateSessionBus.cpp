#include "tests/support/PrivateSessionBus.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/WholeFile.h"

#include <stdexcept>

PrivateSessionBus::PrivateSessionBus() {
  const std::filesystem::path log = WorkDir() / "dbus.log";
  pid_ = SpawnReporting(
      {"dbus-daemon", "--config-file=" SHADECUBE_TEST_BUS_CONFIG, "--nofork", "--print-address="},
      3, {}, log, address_);
  if (address_.empty()) {
    Stop(pid_);
    throw std::runtime_error("dbus-daemon did not start; its output:\n" + ReadWholeFile(log));
  }
}

PrivateSessionBus::~PrivateSessionBus() {
  Stop(pid_);
}
