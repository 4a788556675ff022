#pragma once

#include "tests/support/TemporaryDirectory.h"

#include <filesystem>
#include <string>

// A D-Bus session bus of its own (dbus-daemon with portal/session-bus.conf): it starts no
// services, so only what a test puts on it is there. Stopped when this goes. Throws
// std::runtime_error, with the daemon's output, when it does not start.
class PrivateSessionBus {
public:
  PrivateSessionBus();
  ~PrivateSessionBus();
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

  // What DBUS_SESSION_BUS_ADDRESS names it by.
  const std::string& Address() const { return address_; }
  // A directory for the logs of what runs on it, removed with it.
  const std::filesystem::path& WorkDir() const { return workDir_.Path(); }

private:
  TemporaryDirectory workDir_{"shadecube-bus"};
  std::string address_;
  int pid_ = -1;
};
