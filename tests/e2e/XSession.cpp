#include "tests/e2e/XSession.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/WholeFile.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

Screenshot::Rgb Screenshot::At(int x, int y) const {
  const std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                              static_cast<std::size_t>(x)) *
                             3;
  return {rgb.at(offset), rgb.at(offset + 1), rgb.at(offset + 2)};
}

namespace {

XSessionOptions Launching(const std::vector<std::string>& launcher,
                          const std::vector<std::string>& arguments) {
  XSessionOptions options;
  options.launcher = launcher;
  options.arguments = arguments;
  return options;
}

}  // namespace

XSession::XSession(const std::vector<std::string>& launcher,
                   const std::vector<std::string>& arguments)
    : XSession(Launching(launcher, arguments)) {}

XSession::XSession(const XSessionOptions& options) {
  // Xvfb picks a free display and writes its number to the pipe. It keeps what a client drew
  // on the root window after the client ends, so that a test may lay out the screen first.
  xvfbPid_ = SpawnReporting(
      {"Xvfb", "-displayfd", "", "-screen", "0", options.screen, "-nolisten", "tcp", "-noreset"}, 2,
      {}, WorkDir() / "xvfb.log", display_);
  if (display_.empty()) {
    throw std::runtime_error("Xvfb did not start; see " + (WorkDir() / "xvfb.log").string());
  }
  display_ = ":" + display_;
  // A display that has told its number may still refuse a client for a moment; the program
  // starts only once one gets through.
  if (!WaitForDisplay()) {
    Stop(xvfbPid_);
    throw std::runtime_error("Xvfb on " + display_ + " accepts no client; its output:\n" +
                             ReadWholeFile(WorkDir() / "xvfb.log"));
  }

  // The palette and the pick history stay in the session's directory.
  std::vector<std::string> environment = {"DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb",
                                          "XDG_DATA_HOME=" + (WorkDir() / "data").string()};
  if (options.privateBus) {
    // The bus starts the accessibility bus on demand, which needs the display.
    busPid_ = SpawnReporting({"dbus-daemon", "--session", "--nofork", "--print-address="}, 3,
                             {"DISPLAY=" + display_}, WorkDir() / "dbus.log", busAddress_);
    if (busAddress_.empty()) {
      throw std::runtime_error("dbus-daemon did not start; see " +
                               (WorkDir() / "dbus.log").string());
    }
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + busAddress_);
  }
  environment.insert(environment.end(), options.environment.begin(), options.environment.end());

  std::vector<std::string> command = options.launcher;
  command.emplace_back(SHADECUBE_EXE);
  command.insert(command.end(), options.arguments.begin(), options.arguments.end());
  appPid_ = Spawn(command, environment, WorkDir(), WorkDir() / "shadecube.log");
}

void XSession::SignalProgram(int signal) {
  kill(appPid_, signal);
}

int XSession::WaitForProgramExit(int timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  for (;;) {
    int status = 0;
    if (waitpid(appPid_, &status, WNOHANG) == appPid_) {
      appPid_ = -1;
      return status;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

XSession::~XSession() {
  Stop(appPid_);
  Stop(busPid_);
  Stop(xvfbPid_);
}

bool XSession::WaitForDisplay() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (Run("xdotool getdisplaygeometry 2>/dev/null && echo ready").find("ready") !=
        std::string::npos) {
      return true;
    }
    if (waitpid(xvfbPid_, nullptr, WNOHANG) == xvfbPid_) {
      xvfbPid_ = 0;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

std::string XSession::Run(const std::string& command) {
  std::string full = "DISPLAY=" + display_ + " ";
  if (!busAddress_.empty()) {
    full += "DBUS_SESSION_BUS_ADDRESS='" + busAddress_ + "' ";
  }
  full += command;
  FILE* pipe = popen(full.c_str(), "r");
  if (pipe == nullptr) {
    throw std::runtime_error("cannot run " + command);
  }
  std::string output;
  std::array<char, 4096> buffer{};
  std::size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    output.append(buffer.data(), got);
  }
  pclose(pipe);
  return output;
}

bool XSession::WindowMapped(const std::string& title) {
  return !Run("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null").empty();
}

std::string XSession::WaitForWindow(const std::string& title, int timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  while (std::chrono::steady_clock::now() < deadline) {
    std::istringstream ids(
        Run("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null"));
    std::string id;
    if (ids >> id) {
      return id;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // What the program said, to tell a crash or a hang from a slow start.
  const std::string output = ReadWholeFile(WorkDir() / "shadecube.log");
  throw std::runtime_error(
      "no window titled " + title + " appeared; the program " +
      (appPid_ > 0 && waitpid(appPid_, nullptr, WNOHANG) == 0 ? "still runs" : "has ended") +
      "; its output:\n" + output);
}

WindowGeometry XSession::Geometry(const std::string& windowId) {
  std::istringstream lines(Run("xdotool getwindowgeometry --shell " + windowId));
  WindowGeometry geometry;
  std::string line;
  while (std::getline(lines, line)) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) {
      continue;
    }
    const std::string key = line.substr(0, equals);
    const int value = std::atoi(line.c_str() + equals + 1);
    if (key == "X") {
      geometry.x = value;
    }
    if (key == "Y") {
      geometry.y = value;
    }
    if (key == "WIDTH") {
      geometry.width = value;
    }
    if (key == "HEIGHT") {
      geometry.height = value;
    }
  }
  return geometry;
}

std::string XSession::WindowTitle(const std::string& windowId) {
  std::string title = Run("xdotool getwindowname " + windowId);
  while (!title.empty() && (title.back() == '\n' || title.back() == '\r')) {
    title.pop_back();
  }
  return title;
}

void XSession::Click(const std::string& windowId, int x, int y, int button) {
  Run("xdotool mousemove --sync --window " + windowId + " " + std::to_string(x) + " " +
      std::to_string(y) + " click " + std::to_string(button));
}

void XSession::MoveMouse(const std::string& windowId, int x, int y) {
  Run("xdotool mousemove --sync --window " + windowId + " " + std::to_string(x) + " " +
      std::to_string(y));
}

void XSession::Keys(const std::string& windowId, const std::string& keys) {
  Run("xdotool key --window " + windowId + " " + keys);
}

void XSession::Type(const std::string& text) {
  Run("xdotool type '" + text + "'");
}

void XSession::TypeInto(const std::string& windowId, int x, int y, const std::string& text) {
  Click(windowId, x, y);
  Keys(windowId, "ctrl+a BackSpace");
  Run("xdotool type --window " + windowId + " '" + text + "'");
}

Screenshot XSession::Shoot() {
  const std::filesystem::path file = WorkDir() / "shot.ppm";
  Run("import -window root -depth 8 " + file.string());
  std::ifstream in(file, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  Screenshot shot;
  in >> magic >> shot.width >> shot.height >> maxValue;
  in.get();
  if (magic != "P6" || maxValue != 255) {
    throw std::runtime_error("unexpected screenshot format");
  }
  shot.rgb.resize(static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height) * 3);
  in.read(reinterpret_cast<char*>(shot.rgb.data()), static_cast<std::streamsize>(shot.rgb.size()));
  return shot;
}
