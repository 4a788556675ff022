#include "tests/support/PackageVersion.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/WholeFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Finished {
  bool exited = false;
  int exitCode = -1;
  int signal = 0;
  std::string output;
  std::string errors;
};

// The variables that choose a display, removed so that each test names its own.
bool ChoosesDisplay(const std::string& assignment) {
  for (const char* name :
       {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "XDG_SESSION_TYPE="}) {
    if (assignment.starts_with(name)) {
      return true;
    }
  }
  return false;
}

// Runs the real program with `arguments` and the environment less its display variables plus
// `extraEnv`; a program still running after 20 s is killed, which the result shows as a signal.
Finished RunProgram(const std::vector<std::string>& arguments,
                    const std::vector<std::string>& extraEnv = {}) {
  const TemporaryDirectory workDir("shadecube-start");
  const std::filesystem::path& dir = workDir.Path();
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!ChoosesDisplay(*entry)) {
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

// An X display number that no server on this machine answers.
std::string UnservedDisplay() {
  for (int number = 4242;; ++number) {
    const std::string n = std::to_string(number);
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + n) &&
        !std::filesystem::exists("/tmp/.X" + n + "-lock")) {
      return ":" + n;
    }
  }
}

const std::string kUsageFirstLine = "Usage: shadecube [PICTURE]\n";
const std::string kNoDisplay = "shadecube: Cannot connect to a display (DISPLAY is not set)\n";

TEST(ProgramStart, HelpAndVersionNeedNoDisplay) {
  const Finished help = RunProgram({"--help"});
  EXPECT_TRUE(help.exited) << "signal " << help.signal;
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.output.starts_with(kUsageFirstLine)) << help.output;
  EXPECT_EQ(help.errors, "");

  const Finished version = RunProgram({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, "shadecube " SHADECUBE_VERSION "\n");
  EXPECT_EQ(version.errors, "");
}

// The package is versioned by the configure step and the program by its compiler: both come
// from the one project version.
TEST(ProgramStart, VersionIsThePackagesVersion) {
  const std::filesystem::path build = SHADECUBE_BUILD_DIR;
  const std::string version = PackageVersion(build);
  ASSERT_FALSE(version.empty()) << "no package version in " << build;
  EXPECT_EQ(RunProgram({"--version"}).output, "shadecube " + version + "\n");
  EXPECT_EQ(
      ReadWholeFile(build / "packaging" / "changelog").rfind("shadecube (" + version + ")", 0), 0u);
  const std::string metainfo = ReadWholeFile(build / "packaging" / SHADECUBE_METAINFO);
  EXPECT_NE(metainfo.find("<release version=\"" + version + "\""), std::string::npos) << metainfo;
}

TEST(ProgramStart, UnknownOptionPrintsTheUsageOnStandardErrorAndExits2) {
  const Finished finished = RunProgram({"--bogus"}, {"DISPLAY=" + UnservedDisplay()});
  EXPECT_EQ(finished.exitCode, 2);
  EXPECT_EQ(finished.output, "");
  EXPECT_EQ(finished.errors,
            "shadecube: unknown option '--bogus'\n" + RunProgram({"--help"}).output);
}

struct NoDisplayCase {
  std::vector<std::string> arguments;
  std::vector<std::string> env;
};

void PrintTo(const NoDisplayCase& c, std::ostream* os) {
  for (const std::string& argument : c.arguments) {
    *os << argument << ' ';
  }
  for (const std::string& assignment : c.env) {
    *os << assignment << ' ';
  }
}

class ProgramWithoutDisplayTest : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(ProgramWithoutDisplayTest, SaysSoAndExits1) {
  const Finished finished = RunProgram(GetParam().arguments, GetParam().env);
  EXPECT_TRUE(finished.exited) << "signal " << finished.signal;
  EXPECT_EQ(finished.exitCode, 1);
  EXPECT_EQ(finished.output, "");
  EXPECT_EQ(finished.errors, kNoDisplay);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramWithoutDisplayTest,
    testing::Values(NoDisplayCase{{}, {}}, NoDisplayCase{{"cube.png"}, {}},
                    // After "--" even "--help" names a picture, so the program goes on to start.
                    NoDisplayCase{{"--", "--help"}, {}}, NoDisplayCase{{"--", "-dash.png"}, {}},
                    NoDisplayCase{{}, {"DISPLAY="}}, NoDisplayCase{{}, {"QT_QPA_PLATFORM=xcb"}},
                    // Qt's X11 platform needs DISPLAY even where a Wayland display runs.
                    NoDisplayCase{{}, {"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=wayland-0"}}));

// Without a display a pick may still go through the desktop portal; with neither it says so.
TEST(ProgramStart, PickWithoutADisplayOrPortalSaysWhatItNeedsAndExits1) {
  // A runtime directory of the user's own, so that Qt has nothing to say about it.
  const TemporaryDirectory runtimeDir("shadecube-runtime");
  const Finished finished =
      RunProgram({"--pick"}, {"XDG_RUNTIME_DIR=" + runtimeDir.Path().string()});
  EXPECT_TRUE(finished.exited) << "signal " << finished.signal;
  EXPECT_EQ(finished.exitCode, 1);
  EXPECT_EQ(finished.output, "");
  EXPECT_EQ(finished.errors,
            "shadecube: Picking from the screen needs an X11 display or the desktop portal "
            "(org.freedesktop.portal.Screenshot)\n");
}

TEST(ProgramStart, UnreachableDisplayGivesThePlatformsReasonAndExits1) {
  const std::string display = UnservedDisplay();
  const Finished finished = RunProgram({}, {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"});
  EXPECT_TRUE(finished.exited) << "signal " << finished.signal;
  EXPECT_EQ(finished.exitCode, 1);
  // One line that names the display Qt could not reach.
  const std::string prefix = "shadecube: Cannot connect to a display (";
  EXPECT_TRUE(finished.errors.starts_with(prefix)) << finished.errors;
  EXPECT_NE(finished.errors.find(display + ")\n"), std::string::npos) << finished.errors;
  EXPECT_EQ(finished.errors.find('\n'), finished.errors.size() - 1) << finished.errors;
}

}  // namespace
