#include "toolkit/DisplayEnvironment.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace {

struct EnvironmentCase {
  std::map<std::string, std::string> variables;
  std::string reason;
};

void PrintTo(const EnvironmentCase& c, std::ostream* os) {
  for (const auto& [name, value] : c.variables) {
    *os << name << "=\"" << value << "\" ";
  }
}

class MissingDisplayReasonTest : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(MissingDisplayReasonTest, JudgesFromTheEnvironment) {
  const auto& variables = GetParam().variables;
  const EnvironmentLookup lookup = [&variables](const char* name) -> const char* {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  };
  EXPECT_EQ(MissingDisplayReason(lookup), GetParam().reason);
}

const std::string kNotSet = "DISPLAY is not set";

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingDisplayReasonTest,
    testing::Values(
        // Qt's default platform, X11.
        EnvironmentCase{{}, kNotSet}, EnvironmentCase{{{"DISPLAY", ""}}, kNotSet},
        EnvironmentCase{{{"QT_QPA_PLATFORM", ""}}, kNotSet},
        EnvironmentCase{{{"DISPLAY", ":0"}}, ""},
        EnvironmentCase{{{"WAYLAND_DISPLAY", "wayland-0"}}, ""},
        EnvironmentCase{{{"WAYLAND_DISPLAY", ""}}, kNotSet},
        // X11 named, alone or in a list, with or without options.
        EnvironmentCase{{{"QT_QPA_PLATFORM", "xcb"}}, kNotSet},
        EnvironmentCase{{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, kNotSet},
        EnvironmentCase{{{"QT_QPA_PLATFORM", "xcb:nomitshm"}}, kNotSet},
        EnvironmentCase{{{"QT_QPA_PLATFORM", "xcb;xcb"}}, kNotSet},
        EnvironmentCase{{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, ""},
        // Platforms that need no display, or find their own.
        EnvironmentCase{{{"QT_QPA_PLATFORM", "offscreen"}}, ""},
        EnvironmentCase{{{"QT_QPA_PLATFORM", "minimal"}}, ""},
        EnvironmentCase{{{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, ""},
        EnvironmentCase{{{"QT_QPA_PLATFORM", "wayland"}}, ""},
        EnvironmentCase{{{"QT_QPA_PLATFORM", "xcb;offscreen"}}, ""},
        EnvironmentCase{{{"QT_QPA_PLATFORM", "wayland;xcb"}}, ""}));

}  // namespace
