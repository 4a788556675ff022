#pragma once

#include <filesystem>
#include <string>
#include <vector>

class PrivateSessionBus;

// The stand-in desktop portal (portal/fake_screenshot_portal.py, run by Debian's Python, which
// has the D-Bus bindings) on a private bus, answering PickColor as arguments say: the script's
// command line, such as {"colour", "1", "0.5", "0"} or {"--version", "1", "cancel"}. It owns
// the portal's name once this is made, and goes when this goes. Throws std::runtime_error,
// with the script's output, when it does not start.
class FakeScreenshotPortal {
public:
  FakeScreenshotPortal(const PrivateSessionBus& bus, const std::vector<std::string>& arguments);
  ~FakeScreenshotPortal();
  FakeScreenshotPortal(const FakeScreenshotPortal&) = delete;
  FakeScreenshotPortal& operator=(const FakeScreenshotPortal&) = delete;

  // What it has printed so far: a line for each call it took, such as
  // "PickColor parent_window='' handle_token='shadecube_1'" or "Close /org/.../request/...".
  std::string Output() const;

private:
  std::filesystem::path log_;
  int pid_ = -1;
};
