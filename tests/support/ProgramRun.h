#pragma once

#include "tests/support/TemporaryDirectory.h"
#include "tests/support/WholeFile.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// How the real program ended, and what it printed on standard output and error.
struct Finished {
  bool exited = false;
  int exitCode = -1;
  int signal = 0;
  std::string output;
  std::string errors;
};

// The variables that choose a display, removed so that each test names its own.
inline bool ChoosesDisplay(const std::string& assignment) {
  for (const char* name :
       {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "XDG_SESSION_TYPE="}) {
    if (assignment.starts_with(name)) {
      return true;
    }
  }
  return false;
}

// Whether the environment entry `assignment` sets a variable that one of `settings` sets.
inline bool SetAgain(const std::string& assignment, const std::vector<std::string>& settings) {
  const std::string name = assignment.substr(0, assignment.find('=') + 1);
  for (const std::string& setting : settings) {
    if (setting.starts_with(name)) {
      return true;
    }
  }
  return false;
}

// Runs the real program (SHADECUBE_EXE, which the test target defines) with `arguments` in a
// fresh working directory, with the environment less its display variables and those extraEnv
// sets, plus `extraEnv`; a program still running after 20 s is killed, which the result shows
// as a signal.
inline Finished RunProgram(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& extraEnv = {}) {
  const TemporaryDirectory workDir("shadecube-start");
  const std::filesystem::path& dir = workDir.Path();
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!ChoosesDisplay(*entry) && !SetAgain(*entry, extraEnv)) {
      env.emplace_back(*entry);
    }
  }
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<std::string> args{SHADECUBE_EXE};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& arg : args) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  std::vector<char*> envp;
  envp.reserve(env.size() + 1);
  for (std::string& assignment : env) {
    envp.push_back(assignment.data());
  }
  envp.push_back(nullptr);
  const std::string outPath = dir / "out";
  const std::string errPath = dir / "err";

  const pid_t pid = fork();
  if (pid < 0) {
    throw std::runtime_error("fork failed");
  }
  if (pid == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = open("/dev/null", O_RDONLY);
    if (out < 0 || err < 0 || in < 0 || chdir(dir.c_str()) != 0) {
      _exit(127);
    }
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Finished finished;
  finished.exited = WIFEXITED(status);
  finished.exitCode = finished.exited ? WEXITSTATUS(status) : -1;
  finished.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  finished.output = ReadWholeFile(outPath);
  finished.errors = ReadWholeFile(errPath);
  return finished;
}
