#pragma once

#include "tests/support/IndependentColourMaths.h"
#include "tests/support/TemporaryDirectory.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One screenshot of the X screen, 8-bit RGB.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  using Rgb = independent::Rgb;
  Rgb At(int x, int y) const;
};

struct WindowGeometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct XSessionOptions {
  // A command line that runs the program (its last argument), such as
  // {"prlimit", "--fsize=10485760"}; empty to run it directly.
  std::vector<std::string> launcher;
  // The program's own arguments.
  std::vector<std::string> arguments;
  // NAME=value settings for the program, beyond the display.
  std::vector<std::string> environment;
  // The X screen, in device pixels: width x height x depth.
  std::string screen = "1600x1200x24";
  // Starts a D-Bus session bus of its own for the program and for Run(), so that the
  // accessibility bus and what screen readers see stay private to the session.
  bool privateBus = false;
};

// A private Xvfb display with the real program running on it, in a fresh working directory,
// which is also the program's XDG_DATA_HOME ("data" in it).
// Everything it starts is stopped when it is destroyed.
class XSession {
public:
  // launcher, when given, is a command line that runs the program (its last argument), such as
  // {"prlimit", "--fsize=10485760"}; arguments are the program's own.
  explicit XSession(const std::vector<std::string>& launcher = {},
                    const std::vector<std::string>& arguments = {});
  explicit XSession(const XSessionOptions& options);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  const std::filesystem::path& WorkDir() const { return workDir_.Path(); }

  // The id of the mapped window with exactly this title, waiting up to timeoutSeconds.
  std::string WaitForWindow(const std::string& title, int timeoutSeconds = 20);
  bool WindowMapped(const std::string& title);
  WindowGeometry Geometry(const std::string& windowId);
  std::string WindowTitle(const std::string& windowId);

  // Mouse and keyboard through xdotool; positions relative to the window.
  void Click(const std::string& windowId, int x, int y, int button = 1);
  void MoveMouse(const std::string& windowId, int x, int y);
  // Presses keys ("Right", "ctrl+g", "Return") in the window.
  void Keys(const std::string& windowId, const std::string& keys);
  // Types text into whatever has the keyboard focus.
  void Type(const std::string& text);
  // Replaces the text of the text box at (x, y) of the window.
  void TypeInto(const std::string& windowId, int x, int y, const std::string& text);

  Screenshot Shoot();

  // Sends the program a signal.
  void SignalProgram(int signal);
  // The program's wait status once it has ended, or -1 if it still runs after timeoutSeconds.
  int WaitForProgramExit(int timeoutSeconds);

  // Runs a shell command with DISPLAY (and the private bus) set to this session; returns its
  // standard output.
  std::string Run(const std::string& command);

private:
  // Whether the display takes a client, within 10 seconds and while Xvfb runs.
  bool WaitForDisplay();

  TemporaryDirectory workDir_{"shadecube-e2e"};
  std::string display_;
  // The private bus's address; empty without one.
  std::string busAddress_;
  int xvfbPid_ = -1;
  int busPid_ = -1;
  int appPid_ = -1;
};
