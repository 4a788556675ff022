#include "tests/e2e/AccessibleTree.h"
#include "tests/e2e/MainWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// What a screen reader must find in a window. A null field is not checked; a description is
// checked up to its length.
struct Expected {
  const char* role;
  const char* name;
  const char* value = nullptr;
  const char* descriptionStart = nullptr;
};

void ExpectObjects(const std::vector<AccessibleObject>& window,
                   const std::vector<Expected>& expected) {
  for (const Expected& e : expected) {
    const std::optional<AccessibleObject> found = FindAccessible(window, e.role, e.name);
    if (!found) {
      ADD_FAILURE() << "no " << e.role << " named \"" << e.name << "\"";
      continue;
    }
    if (e.value != nullptr) {
      EXPECT_EQ(found->value, e.value) << e.role << " " << e.name;
    }
    if (e.descriptionStart != nullptr) {
      EXPECT_TRUE(found->description.starts_with(e.descriptionStart))
          << e.role << " " << e.name << ": " << found->description;
    }
  }
}

// Everything a screen reader stops at has a name: all but the layout containers and the
// form's scroll bars, and labels that show no text at the moment.
void ExpectAllNamed(const std::vector<AccessibleObject>& window) {
  ASSERT_FALSE(window.empty());
  int named = 0;
  for (const AccessibleObject& object : window) {
    if (object.role == "filler" || object.role == "scroll bar" ||
        (object.role == "label" && object.name.empty())) {
      continue;
    }
    EXPECT_FALSE(object.name.empty()) << testing::PrintToString(object);
    ++named;
  }
  EXPECT_GT(named, 1);
}

bool ValueIs(const std::vector<AccessibleObject>& window, const char* role, const char* name,
             const char* value) {
  const std::optional<AccessibleObject> found = FindAccessible(window, role, name);
  return found && found->value == value;
}

int CountRole(const std::vector<AccessibleObject>& window, const std::string& role) {
  return static_cast<int>(std::count_if(window.begin(), window.end(),
                                        [&](const AccessibleObject& o) { return o.role == role; }));
}

}  // namespace

TEST(Accessibility, TheMainWindowNamesEveryControlAndReadsTheGaugeAndTrackBars) {
  XSession session(AccessibleSessionOptions());
  const std::string form1 = session.WaitForWindow("Form1");
  const std::vector<AccessibleObject> before = ReadWindowUntil(
      session, "frame", "Form1", [](const auto&) { return true; }, 20);
  ASSERT_FALSE(before.empty()) << "Form1 is not on the accessibility bus";
  ExpectAllNamed(before);
  ExpectObjects(before, {
                            {"image", "Lighter shades"},
                            {"image", "Darker shades"},
                            {"image", "Colour cube view", nullptr, "A left press picks"},
                            {"image", "Swatch"},
                            {"progress bar", "Progress", "0"},
                            {"label", "Elapsed time: Time"},
                            {"push button", "Set BitMap", nullptr, "Fills the view"},
                            {"push button", "Choose colour", nullptr, "Shown as \"Button2\". "},
                            {"push button", "Set Palette"},
                            {"text", "Start percentage", "0"},
                            {"text", "End percentage", "100"},
                            {"slider", "Start percentage", "0"},
                            {"slider", "End percentage", "100"},
                            {"text", "Red", "0"},
                            {"text", "Green", "0"},
                            {"text", "Blue", "0"},
                            {"push button", "Scan"},
                            {"push button", "save"},
                            {"push button", "Zoom to 100%"},
                            {"push button", "Zoom to 75%"},
                            {"push button", "Zoom to 50%"},
                            {"push button", "Zoom to 25%"},
                            {"push button", "Zoom to 10%"},
                            {"push button", "Set swatch", nullptr, "Shown as \"Set\". "},
                            {"push button", "Clear swatch", nullptr, "Shown as \"Clc\". "},
                            {"push button", "Navigator", nullptr, "Shown as \"Навагатор\". "},
                        });
  EXPECT_EQ(CountRole(before, "push button"), 13);
  EXPECT_EQ(CountRole(before, "image"), 4);

  const std::filesystem::path told = session.WorkDir() / "values.txt";
  WatchValueChanges(session, told, 60);
  ASSERT_TRUE(GenerateCube(session, form1));
  const std::vector<AccessibleObject> after = ReadWindowUntil(
      session, "frame", "Form1",
      [](const auto& window) { return ValueIs(window, "progress bar", "Progress", "100"); }, 10);
  EXPECT_TRUE(ValueIs(after, "progress bar", "Progress", "100"));
  const auto time = std::find_if(after.begin(), after.end(), [](const AccessibleObject& o) {
    return o.role == "label" && o.name.starts_with("Elapsed time: ");
  });
  ASSERT_NE(time, after.end());
  EXPECT_EQ(time->name.size(), std::string("Elapsed time: 00:00:00:000").size()) << time->name;

  // Readers hear of each of the 100 percentages of the climb once, never of the 65,536
  // progress requests in between. The watch reads each value when it handles the change, which
  // is mostly after the generation has ended.
  std::vector<std::string> values;
  WaitUntil(
      [&] {
        values = ToldValues(told, "progress bar", "Progress");
        return values.size() >= 100;
      },
      10);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  values = ToldValues(told, "progress bar", "Progress");
  EXPECT_EQ(values.size(), 100u);
  ASSERT_FALSE(values.empty()) << "no value change reached the accessibility bus";
  EXPECT_EQ(values.back(), "100");
}

TEST(Accessibility, TheColourInfoWindowReadsThePickAndItsProgressRun) {
  XSession session(AccessibleSessionOptions());
  const std::string form1 = session.WaitForWindow("Form1");
  ASSERT_TRUE(GenerateCube(session, form1));
  // View pixel (300, 198) of the cube is (1, 198, 44).
  session.Click(form1, mainwindow::kViewLeft + 300, 198);
  const std::string form2 = session.WaitForWindow("Form2", 10);

  const std::vector<AccessibleObject> picked = ReadWindowUntil(
      session, "frame", "Form2",
      [](const auto& window) { return ValueIs(window, "text", "Blue", "44"); }, 10);
  ExpectAllNamed(picked);
  ExpectObjects(picked, {
                            {"label", "X = 300"},
                            {"label", "Y = 198"},
                            {"text", "Red", "1"},
                            {"text", "Green", "198"},
                            {"text", "Blue", "44", "Also byte 0"},
                            {"text", "Byte 1", "Edit1"},
                            {"text", "Byte 2", "Edit2"},
                            {"text", "Byte 3", "Edit3"},
                            {"text", "Number", "1000"},
                            {"push button", "Split into bytes", nullptr, "Shown as \"Button1\". "},
                            {"push button", "Run progress bar", nullptr, "Shown as \"start\". "},
                            {"progress bar", "Progress run", "0"},
                            {"text", "Hex", "#01C62C"},
                            {"push button", "Copy hex", nullptr, "Copies the colour as #RRGGBB"},
                            {"text", "RGB", "rgb(1, 198, 44)"},
                            {"push button", "Copy RGB"},
                            {"text", "HSL"},
                            {"push button", "Copy HSL"},
                            {"text", "HSV"},
                            {"push button", "Copy HSV"},
                        });

  // The "start" button runs the bar to the number beside it, 1000.
  session.Click(form2, 240 + 37, 88 + 12);
  const std::vector<AccessibleObject> run = ReadWindowUntil(
      session, "frame", "Form2",
      [](const auto& window) { return ValueIs(window, "progress bar", "Progress run", "100"); },
      10);
  EXPECT_TRUE(ValueIs(run, "progress bar", "Progress run", "100"));
}

TEST(Accessibility, TheNavigatorAndTheHelpWindowNameTheirControls) {
  XSession session(AccessibleSessionOptions());
  const std::string form1 = session.WaitForWindow("Form1");
  Click(session, form1, mainwindow::kNavigator);
  const std::string form3 = session.WaitForWindow("Form3", 10);
  const std::vector<AccessibleObject> navigator = ReadWindowUntil(
      session, "frame", "Form3", [](const auto&) { return true; }, 10);
  ExpectAllNamed(navigator);
  ExpectObjects(navigator, {
                               {"image", "Thumbnail", nullptr, "The whole picture small"},
                               {"check box", "In window", nullptr, "Shown as \"In Win\". "},
                               {"check box", "Out of window", nullptr, "Shown as \"Out Win\". "},
                               {"check box", "Keep on top", nullptr, "Shown as \"Поверх\". "},
                           });

  session.Keys(form3, "F1");
  session.WaitForWindow("ShadeCube help", 10);
  const std::vector<AccessibleObject> help = ReadWindowUntil(
      session, "frame", "ShadeCube help", [](const auto&) { return true; }, 10);
  ExpectAllNamed(help);
  const auto text = std::find_if(help.begin(), help.end(), [](const AccessibleObject& o) {
    return o.role == "label" && o.name.starts_with("Help: ShadeCube ");
  });
  ASSERT_NE(text, help.end());
  EXPECT_NE(text->name.find("Left press             pick the colour"), std::string::npos);
}

TEST(Accessibility, AnErrorBoxIsReadAsAnAlertWithItsMessage) {
  XSession session(AccessibleSessionOptions());
  const std::string form1 = session.WaitForWindow("Form1");
  TypeInto(session, form1, mainwindow::kEndBox, "abc");
  Click(session, form1, mainwindow::kSetPalette);
  session.WaitForWindow(kErrorBoxTitle, 10);

  const std::vector<AccessibleObject> box = ReadWindowUntil(
      session, "alert", kErrorBoxTitle, [](const auto&) { return true; }, 10);
  ASSERT_FALSE(box.empty()) << "no alert on the accessibility bus";
  EXPECT_TRUE(FindAccessible(box, "label", "'abc' is not a valid integer value."));
  EXPECT_TRUE(FindAccessible(box, "push button", "OK"));
}
