#include "tests/support/FakeScreenshotPortal.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/PrivateSessionBus.h"
#include "tests/support/WholeFile.h"

#include <stdexcept>

FakeScreenshotPortal::FakeScreenshotPortal(const PrivateSessionBus& bus,
                                           const std::vector<std::string>& arguments)
    : log_(bus.WorkDir() / "portal.log") {
  std::vector<std::string> command = {"/usr/bin/python3", SHADECUBE_FAKE_SCREENSHOT_PORTAL,
                                      "--ready-fd="};
  command.insert(command.end(), arguments.begin(), arguments.end());
  std::string ready;
  pid_ = SpawnReporting(command, 2, {"DBUS_SESSION_BUS_ADDRESS=" + bus.Address()}, log_, ready);
  if (ready != "ready") {
    Stop(pid_);
    throw std::runtime_error("the stand-in portal did not start; its output:\n" + Output());
  }
}

FakeScreenshotPortal::~FakeScreenshotPortal() {
  Stop(pid_);
}

std::string FakeScreenshotPortal::Output() const {
  return ReadWholeFile(log_);
}
