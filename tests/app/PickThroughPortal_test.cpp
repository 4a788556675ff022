// shadecube --pick where the screen cannot be read, against a stand-in desktop portal on a
// private session bus.
#include "tests/support/FakeScreenshotPortal.h"
#include "tests/support/PrivateSessionBus.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string kUnavailable =
    "shadecube: Picking from the screen needs an X11 display or the desktop portal "
    "(org.freedesktop.portal.Screenshot)\n";

// No screen to read: no display at all, or Qt's offscreen platform.
const std::vector<std::string> kNoDisplay = {};
const std::vector<std::string> kOffscreen = {"QT_QPA_PLATFORM=offscreen"};

struct PickCase {
  std::string name;
  std::vector<std::string> screen;
  // The stand-in portal's command line; none for a bus without a portal.
  std::optional<std::vector<std::string>> portal;
  std::vector<std::string> arguments;
  int exitCode;
  std::string output;
  std::string errors;
};

void PrintTo(const PickCase& c, std::ostream* os) {
  *os << c.name;
}

class PickThroughPortalTest : public testing::TestWithParam<PickCase> {};

TEST_P(PickThroughPortalTest, PrintsTheAnswerAndExitsWithItsCode) {
  const PickCase& c = GetParam();
  const PrivateSessionBus bus;
  std::unique_ptr<FakeScreenshotPortal> portal;
  if (c.portal) {
    portal = std::make_unique<FakeScreenshotPortal>(bus, *c.portal);
  }
  std::vector<std::string> environment = c.screen;
  environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus.Address());
  // Where Qt keeps what it must, so that it has nothing to say on standard error.
  environment.push_back("XDG_RUNTIME_DIR=" + bus.WorkDir().string());
  std::vector<std::string> arguments = {"--pick"};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());

  const Finished finished = RunProgram(arguments, environment);
  EXPECT_TRUE(finished.exited) << "signal " << finished.signal;
  EXPECT_EQ(finished.exitCode, c.exitCode);
  EXPECT_EQ(finished.output, c.output);
  EXPECT_EQ(finished.errors, c.errors) << (portal ? portal->Output() : "");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PickThroughPortalTest,
    testing::Values(
        PickCase{"colour", kOffscreen, {{"colour", "1", "0.5", "0"}}, {}, 0, "#FF8000\n", ""},
        PickCase{"colour without a display",
                 kNoDisplay,
                 {{"colour", "0", "0.2", "1"}},
                 {},
                 0,
                 "#0033FF\n",
                 ""},
        PickCase{"colour in another form",
                 kOffscreen,
                 {{"colour", "1", "0.5", "0"}},
                 {"--format=rgb"},
                 0,
                 "rgb(255, 128, 0)\n",
                 ""},
        PickCase{"cancel", kOffscreen, {{"cancel"}}, {}, 1, "", ""},
        PickCase{"ended some other way",
                 kOffscreen,
                 {{"other"}},
                 {},
                 1,
                 "",
                 "shadecube: The desktop portal ended the colour pick without a colour "
                 "(response 2)\n"},
        PickCase{"D-Bus error",
                 kOffscreen,
                 {{"error"}},
                 {},
                 1,
                 "",
                 "shadecube: The desktop portal's colour pick failed: "
                 "org.freedesktop.portal.Error.Failed: the stand-in was told to fail\n"},
        PickCase{"portal without PickColor",
                 kOffscreen,
                 {{"--version", "1", "cancel"}},
                 {},
                 1,
                 "",
                 kUnavailable},
        PickCase{"no portal", kOffscreen, std::nullopt, {}, 1, "", kUnavailable},
        PickCase{"no portal and no display", kNoDisplay, std::nullopt, {}, 1, "", kUnavailable}));

}  // namespace
