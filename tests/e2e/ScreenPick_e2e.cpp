#include "tests/e2e/AccessibleTree.h"
#include "tests/e2e/MainWindow.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/WholeFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

// The pattern at the screen's top left, 320 x 240: red the column, green the row, blue 255
// where column + row is odd and 0 where even, so that every pixel of a loupe is told apart
// and the sample sizes give different averages.
constexpr int kPatternWidth = 320;
constexpr int kPatternHeight = 240;

Screenshot::Rgb PatternAt(int x, int y) {
  return {x % 256, y % 256, (x + y) % 2 == 1 ? 255 : 0};
}

// A binary PPM file of width x height pixels of colour(x, y).
template <class Colour>
void WritePpm(const std::filesystem::path& file, int width, int height, Colour colour) {
  std::ofstream out(file, std::ios::binary);
  out << "P6 " << width << " " << height << " 255\n";
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Screenshot::Rgb pixel = colour(x, y);
      for (const int channel : {pixel.red, pixel.green, pixel.blue}) {
        out.put(static_cast<char>(channel));
      }
    }
  }
}

// Where the loupe shows its cells with the pointer at (x, y), away from the screen's right and
// bottom edges: beside the pointer, 24 pixels right and down, inside a frame of 1 pixel.
constexpr int kLoupeGap = 24;
constexpr int kCellSide = 8;
constexpr int kCells = 15;
// What a cell off the screen shows: the loupe's grey.
const Screenshot::Rgb kOffScreenCell{128, 128, 128};

// `shadecube --pick` on a screen that shows the pattern before it starts; what it prints goes
// to pick.out and pick.err in its working directory.
class PickSession {
public:
  explicit PickSession(const std::vector<std::string>& arguments = {"--pick"}) {
    WritePpm(patternDir_.Path() / "pattern.ppm", kPatternWidth, kPatternHeight, PatternAt);
    XSessionOptions options;
    options.launcher = {"sh", "-c",
                        "display -window root '" + (patternDir_.Path() / "pattern.ppm").string() +
                            "'; exec \"$@\" >pick.out 2>pick.err",
                        "sh"};
    options.arguments = arguments;
    // A runtime directory of the user's own, as a desktop session gives, so that Qt has
    // nothing to say about it on standard error.
    options.environment = {"XDG_RUNTIME_DIR=" + patternDir_.Path().string()};
    session_.emplace(options);
    session_->WaitForWindow("Pick a colour");
  }

  XSession& Session() { return *session_; }
  std::string Output() { return ReadWholeFile(session_->WorkDir() / "pick.out"); }
  std::string Errors() { return ReadWholeFile(session_->WorkDir() / "pick.err"); }
  // Another program copies, which ends the program's hold on the clipboard.
  void CopyElsewhere() {
    const std::filesystem::path copied = patternDir_.Path() / "copied.txt";
    std::ofstream(copied) << "elsewhere";
    session_->Run("xclip -selection clipboard -i '" + copied.string() + "' >/dev/null 2>&1 &");
  }
  std::string Clipboard() { return session_->Run("xclip -o -selection clipboard 2>/dev/null"); }

private:
  TemporaryDirectory patternDir_{"shadecube-pattern"};
  std::optional<XSession> session_;
};

int ExitCode(int status) {
  return status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct PickCase {
  std::string name;
  std::vector<std::string> arguments;
  // xdotool's commands once the loupe is up.
  std::string actions;
  int exitCode;
  std::string output;
};

void PrintTo(const PickCase& c, std::ostream* out) {
  *out << c.name;
}

class PickFromCommandLine : public testing::TestWithParam<PickCase> {};

TEST_P(PickFromCommandLine, PrintsWhatTheLoupePicked) {
  const PickCase& c = GetParam();
  PickSession pick(c.arguments);
  pick.Session().Run("xdotool " + c.actions);
  if (c.exitCode == 0) {
    // The pick stays on the clipboard until another program copies.
    EXPECT_TRUE(WaitUntil([&] { return !pick.Output().empty(); }, 10));
    pick.CopyElsewhere();
  }
  EXPECT_EQ(ExitCode(pick.Session().WaitForProgramExit(8)), c.exitCode) << pick.Errors();
  EXPECT_EQ(pick.Output(), c.output);
}

// The pointer starts at (100, 100), where the pattern is (100, 100, 0) and its 3 x 3 and 5 x 5
// squares hold 4 of 9 and 12 of 25 odd pixels: blue 113.3 and 122.4, rounded.
INSTANTIATE_TEST_SUITE_P(
    Loupe, PickFromCommandLine,
    testing::ValuesIn(std::vector<PickCase>{
        {"EnterPicksThePixel", {"--pick"}, "mousemove --sync 100 100 key Return", 0, "#646400\n"},
        {"ALeftPressPicksWhereItIs",
         {"--pick"},
         "mousemove --sync 200 150 click 1",
         0,
         "#C89600\n"},
        {"ArrowsMoveByOne",
         {"--pick"},
         "mousemove --sync 100 100 key Right Down Down Return",
         0,
         "#6566FF\n"},
        {"ShiftArrowsMoveByTen",
         {"--pick"},
         "mousemove --sync 100 100 key shift+Right shift+Down Left Return",
         0,
         "#6D6EFF\n"},
        {"ThreeAveragesThreeByThree",
         {"--pick"},
         "mousemove --sync 100 100 key 3 Return",
         0,
         "#646471\n"},
        {"FiveAveragesFiveByFive",
         {"--pick"},
         "mousemove --sync 100 100 key 5 Return",
         0,
         "#64647A\n"},
        {"OneGoesBackToOnePixel",
         {"--pick"},
         "mousemove --sync 100 100 key 5 1 Return",
         0,
         "#646400\n"},
        // At the corner the 5 x 5 square keeps its 3 x 3 pixels on the screen, 4 of them odd.
        {"AtTheCornerOnlyPixelsOnTheScreenCount",
         {"--pick"},
         "mousemove --sync 2 2 key shift+Left shift+Up 5 Return",
         0,
         "#010171\n"},
        {"EscapeCancels", {"--pick"}, "mousemove --sync 100 100 key Escape", 1, ""},
        {"ARightPressCancels", {"--pick"}, "mousemove --sync 100 100 click 3", 1, ""},
        {"FormatRgb",
         {"--pick", "--format=rgb"},
         "mousemove --sync 100 100 key Return",
         0,
         "rgb(100, 100, 0)\n"},
        {"FormatHsl",
         {"--pick", "--format=hsl"},
         "mousemove --sync 100 100 key Return",
         0,
         "hsl(60, 100%, 20%)\n"},
    }),
    [](const testing::TestParamInfo<PickCase>& param) { return param.param.name; });

TEST(PickFromCommandLine, KeepsThePickOnTheClipboardForAnotherProgram) {
  PickSession pick;
  pick.Session().Run("xdotool mousemove --sync 100 100 key Return");
  ASSERT_TRUE(WaitUntil([&] { return !pick.Output().empty(); }, 10));
  EXPECT_EQ(pick.Clipboard(), "#646400");
  // Still there a few seconds on, while nobody else copies; then the program ends by itself.
  EXPECT_EQ(pick.Session().WaitForProgramExit(3), -1);
  EXPECT_EQ(pick.Clipboard(), "#646400");
  EXPECT_EQ(ExitCode(pick.Session().WaitForProgramExit(20)), 0);
  EXPECT_EQ(pick.Output(), "#646400\n");
  EXPECT_EQ(pick.Errors(), "");
}

// The screenshot pixel of loupe cell (column, row), at (dx, dy) inside the cell, with the
// pointer at `pointer`.
Screenshot::Rgb CellPixel(const Screenshot& shot, int pointerX, int pointerY, int column, int row,
                          int dx, int dy) {
  return shot.At(pointerX + kLoupeGap + 1 + column * kCellSide + dx,
                 pointerY + kLoupeGap + 1 + row * kCellSide + dy);
}

// Every cell shows its screen pixel 8 times over; the outlines lie on the cells' borders.
void ExpectMagnified(const Screenshot& shot, int pointerX, int pointerY) {
  for (int row = 0; row < kCells; ++row) {
    for (int column = 0; column < kCells; ++column) {
      const int x = pointerX + column - kCells / 2;
      const int y = pointerY + row - kCells / 2;
      const bool onScreen = x >= 0 && y >= 0;
      const Screenshot::Rgb expected = onScreen ? PatternAt(x, y) : kOffScreenCell;
      for (int dy = 1; dy < kCellSide - 1; ++dy) {
        for (int dx = 1; dx < kCellSide - 1; ++dx) {
          ASSERT_EQ(CellPixel(shot, pointerX, pointerY, column, row, dx, dy), expected)
              << "cell " << column << "," << row << " at " << dx << "," << dy;
        }
      }
    }
  }
}

TEST(Loupe, MagnifiesTheFifteenPixelsAroundThePointerEightTimes) {
  PickSession pick;
  pick.Session().Run("xdotool mousemove --sync 100 100");
  const Screenshot shot = ShootUntil(
      pick.Session(),
      [](const Screenshot& s) { return CellPixel(s, 100, 100, 0, 0, 4, 4) == PatternAt(93, 93); },
      10);
  ExpectMagnified(shot, 100, 100);
  // The centre pixel is outlined black outside and white inside.
  EXPECT_EQ(CellPixel(shot, 100, 100, 7, 7, -1, 4), (Screenshot::Rgb{0, 0, 0}));
  EXPECT_EQ(CellPixel(shot, 100, 100, 7, 7, 0, 4), (Screenshot::Rgb{255, 255, 255}));
  pick.Session().Run("xdotool key Escape");
}

TEST(Loupe, ShowsNoPixelsBeyondTheScreensEdge) {
  PickSession pick;
  pick.Session().Run("xdotool mousemove --sync 3 2");
  const Screenshot shot = ShootUntil(
      pick.Session(),
      [](const Screenshot& s) { return CellPixel(s, 3, 2, 7, 7, 4, 4) == PatternAt(3, 2); }, 10);
  ExpectMagnified(shot, 3, 2);
  pick.Session().Run("xdotool key Escape");
}

TEST(Loupe, OutlinesTheSampleSquare) {
  PickSession pick;
  pick.Session().Run("xdotool mousemove --sync 100 100");
  // The last column of cell (5, 7) is where a 3 x 3 outline's black line runs, and that of
  // cell (4, 7) a 5 x 5 one's.
  auto threeLine = [](const Screenshot& s) { return CellPixel(s, 100, 100, 5, 7, 7, 4); };
  auto fiveLine = [](const Screenshot& s) { return CellPixel(s, 100, 100, 4, 7, 7, 4); };
  const Screenshot::Rgb black{0, 0, 0};
  const Screenshot one = ShootUntil(
      pick.Session(), [&](const Screenshot& s) { return threeLine(s) == PatternAt(98, 100); }, 10);
  EXPECT_EQ(fiveLine(one), PatternAt(97, 100));
  pick.Session().Run("xdotool key 3");
  const Screenshot three = ShootUntil(
      pick.Session(), [&](const Screenshot& s) { return threeLine(s) == black; }, 10);
  EXPECT_EQ(threeLine(three), black);
  EXPECT_EQ(fiveLine(three), PatternAt(97, 100));
  pick.Session().Run("xdotool key 5");
  const Screenshot five = ShootUntil(
      pick.Session(), [&](const Screenshot& s) { return fiveLine(s) == black; }, 10);
  EXPECT_EQ(fiveLine(five), black);
  EXPECT_EQ(threeLine(five), PatternAt(98, 100));
  pick.Session().Run("xdotool key Escape");
}

std::optional<std::string> AccessibleValue(const std::vector<AccessibleObject>& window,
                                           const std::string& role, const std::string& name) {
  const std::optional<AccessibleObject> object = FindAccessible(window, role, name);
  return object ? std::optional<std::string>(object->value) : std::nullopt;
}

TEST(ScreenPick, CtrlShiftPPicksInAnotherProgramsWindowAndTheColourInfoWindowShowsIt) {
  XSession session(AccessibleSessionOptions());
  const std::string form1 = session.WaitForWindow("Form1");
  const TemporaryDirectory swatchDir("shadecube-swatch");
  const std::filesystem::path swatch = swatchDir.Path() / "swatch.ppm";
  WritePpm(swatch, 80, 60, [](int /*x*/, int /*y*/) { return Screenshot::Rgb{0x21, 0x84, 0xC6}; });
  session.Run("display -title Swatch -geometry +1200+900 '" + swatch.string() +
              "' >/dev/null 2>&1 &");
  session.WaitForWindow("Swatch");

  session.Run("xdotool windowfocus --sync " + form1 + " key ctrl+shift+p");
  session.WaitForWindow("Pick a colour", 10);
  EXPECT_FALSE(session.WindowMapped("Form1"));
  session.Run("xdotool mousemove --sync 1230 920 click 1");

  session.WaitForWindow("Form2", 10);
  EXPECT_TRUE(session.WindowMapped("Form1"));
  const std::vector<AccessibleObject> form2 = ReadWindowUntil(
      session, "frame", "Form2",
      [](const auto& window) { return AccessibleValue(window, "text", "Hex") == "#2184C6"; }, 10);
  EXPECT_EQ(AccessibleValue(form2, "text", "Red"), "33");
  EXPECT_EQ(AccessibleValue(form2, "text", "Green"), "132");
  EXPECT_EQ(AccessibleValue(form2, "text", "Blue"), "198");
  EXPECT_EQ(AccessibleValue(form2, "text", "Hex"), "#2184C6");
  EXPECT_TRUE(FindAccessible(form2, "label", "from the screen at 1230, 920").has_value());
}

}  // namespace
