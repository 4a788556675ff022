#include "tests/support/PackageVersion.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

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
  // And a session bus that is not there, so that no portal of the machine's answers.
  const Finished finished = RunProgram({"--pick"}, {"XDG_RUNTIME_DIR=" + runtimeDir.Path().string(),
                                                    "DBUS_SESSION_BUS_ADDRESS=unix:path=" +
                                                        (runtimeDir.Path() / "no-bus").string()});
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
