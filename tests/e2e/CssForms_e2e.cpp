#include "tests/e2e/AccessibleTree.h"
#include "tests/e2e/MainWindow.h"
#include "tests/support/IndependentColourMaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Ctrl+G with the CSS forms of a colour, and the readouts the colour-info window shows for the
// colour it picks, as screen readers read them.

namespace {

std::optional<std::string> TextValue(const std::vector<AccessibleObject>& window,
                                     const std::string& name) {
  const std::optional<AccessibleObject> found = FindAccessible(window, "text", name);
  return found ? std::optional(found->value) : std::nullopt;
}

// Asks for a colour with Ctrl+G and reads the colour-info window once its hex box shows a
// colour other than the first pick's black.
std::vector<AccessibleObject> GoTo(XSession& session, const std::string& form1,
                                   const std::string& typed) {
  // On a loaded machine the release of G may come late enough for the server to repeat the key
  // into the question.
  session.Run("xset r off");
  session.Keys(form1, "ctrl+g");
  session.WaitForWindow("Go to a colour", 10);
  // A question that is mapped may not have the keyboard yet, and keys typed before it has are
  // lost: it is answered once its box has the keyboard and then holds the text.
  const auto boxWhere = [](const std::function<bool(const AccessibleObject&)>& holds) {
    return [holds](const std::vector<AccessibleObject>& question) {
      return std::any_of(question.begin(), question.end(),
                         [&](const AccessibleObject& o) { return o.role == "text" && holds(o); });
    };
  };
  ReadWindowUntil(session, "dialog", "Go to a colour",
                  boxWhere([](const AccessibleObject& o) { return o.Has("focused"); }), 10);
  session.Type(typed);
  ReadWindowUntil(session, "dialog", "Go to a colour",
                  boxWhere([&typed](const AccessibleObject& o) { return o.value == typed; }), 10);
  session.Run("xdotool key Return");
  session.WaitForWindow("Form2", 10);
  return ReadWindowUntil(
      session, "frame", "Form2",
      [](const auto& window) {
        const std::optional<std::string> hex = TextValue(window, "Hex");
        return hex && *hex != "#000000";
      },
      10);
}

}  // namespace

TEST(CssForms, ANamedColourIsPickedWithEveryReadout) {
  XSession session(AccessibleSessionOptions());
  const std::string form1 = session.WaitForWindow("Form1");
  ASSERT_TRUE(GenerateCube(session, form1));
  const std::vector<AccessibleObject> picked = GoTo(session, form1, "Red");
  EXPECT_TRUE(FindAccessible(picked, "label", "X = 3840"));
  EXPECT_TRUE(FindAccessible(picked, "label", "Y = 3840"));
  struct Readout {
    const char* box;
    const char* text;
    const char* copyButton;
  };
  for (const Readout& r : {Readout{"Hex", "#FF0000", "Copy hex"},
                           Readout{"OKLCH", "oklch(62.80% 0.2577 29.23)", "Copy OKLCH"},
                           Readout{"OKLab", "oklab(62.80% 0.2249 0.1258)", "Copy OKLab"},
                           Readout{"Lab", "lab(54.29 80.80 69.89)", "Copy Lab"},
                           Readout{"LCh", "lch(54.29 106.84 40.86)", "Copy LCh"},
                           Readout{"HWB", "hwb(0 0% 0%)", "Copy HWB"}}) {
    EXPECT_EQ(TextValue(picked, r.box), r.text) << r.box;
    EXPECT_TRUE(FindAccessible(picked, "push button", r.copyButton)) << r.copyButton;
  }
}

TEST(CssForms, AnOklchColourOutsideSrgbIsPickedAsShownAndSaidSo) {
  XSession session(AccessibleSessionOptions());
  const std::string form1 = session.WaitForWindow("Form1");
  ASSERT_TRUE(GenerateCube(session, form1));
  const std::vector<AccessibleObject> picked = GoTo(session, form1, "oklch(70% 0.4 150)");
  const std::optional<std::string> hex = TextValue(picked, "Hex");
  ASSERT_TRUE(hex);
  EXPECT_TRUE(
      FindAccessible(picked, "label", "oklch(70% 0.4 150) is outside sRGB: shown as " + *hex))
      << *hex;
  // The pick is that colour's one pixel of the cube.
  const auto channel = [&](std::size_t at) { return std::stoi(hex->substr(at, 2), nullptr, 16); };
  const independent::CubePosition at =
      independent::CubePositionOf({channel(1), channel(3), channel(5)});
  EXPECT_TRUE(FindAccessible(picked, "label", "X = " + std::to_string(at.x)));
  EXPECT_TRUE(FindAccessible(picked, "label", "Y = " + std::to_string(at.y)));
}
