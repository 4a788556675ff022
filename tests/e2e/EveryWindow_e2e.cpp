#include "tests/e2e/MainWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// The real program's windows: each opens whole, frame included, on screens too small for the
// design places (Xvfb has no window manager, so a window's frame is its client area), and each
// has the icon the package installs. Positions and sizes are in device pixels, as X counts them.

namespace {

struct ScreenCase {
  const char* name;
  const char* screen;  // Xvfb's width x height x depth
  int width;           // device pixels
  int height;
  const char* factor;  // Qt's scale, QT_SCALE_FACTOR: scaleNum / scaleDen
  int scaleNum;
  int scaleDen;
  // Where the main and the colour-info windows' corners go, logical pixels.
  int mainLeft;
  int mainTop;
  int infoLeft;
  int infoTop;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.name;
}

int Device(int logical, const ScreenCase& c) {
  return logical * c.scaleNum / c.scaleDen;
}

XSessionOptions OnScreen(const ScreenCase& c) {
  XSessionOptions options;
  options.screen = c.screen;
  options.environment = {std::string("QT_SCALE_FACTOR=") + c.factor};
  return options;
}

// The four windows' ids by name, opened as a user opens them: the main window at start-up, the
// colour-info window by a pick, the navigator by its button and the help by F1.
std::map<std::string, std::string> OpenEveryWindow(XSession& session, const ScreenCase& c) {
  const std::string form1 = session.WaitForWindow("Form1");
  const auto click = [&](const std::string& window, ControlCentre control) {
    session.Click(window, Device(control.x, c), Device(control.y, c));
  };
  click(form1, {mainwindow::kViewLeft + 100, 100});
  const std::string form2 = session.WaitForWindow("Form2", 10);
  click(form1, mainwindow::kNavigator);
  const std::string form3 = session.WaitForWindow("Form3", 10);
  session.Keys(form1, "F1");
  const std::string help = session.WaitForWindow("ShadeCube help", 10);
  return {{"main", form1}, {"colour info", form2}, {"navigator", form3}, {"help", help}};
}

class ScreenFitE2e : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenFitE2e, EveryWindowOpensWholeOnTheScreen) {
  const ScreenCase& c = GetParam();
  XSession session(OnScreen(c));
  const std::map<std::string, std::string> windows = OpenEveryWindow(session, c);
  for (const auto& [name, id] : windows) {
    const WindowGeometry g = session.Geometry(id);
    EXPECT_GE(g.x, 0) << name;
    EXPECT_GE(g.y, 0) << name;
    EXPECT_LE(g.x + g.width, c.width) << name;
    EXPECT_LE(g.y + g.height, c.height) << name;
  }
  // Moved just enough, each at its design size; the navigator fits where it is. A logical
  // corner may land on either of the device pixels it straddles.
  const WindowGeometry main = session.Geometry(windows.at("main"));
  EXPECT_NEAR(main.x, Device(c.mainLeft, c), 1);
  EXPECT_NEAR(main.y, Device(c.mainTop, c), 1);
  EXPECT_NEAR(main.width, Device(728 - 16, c), 1);
  EXPECT_NEAR(main.height, Device(745 - 39, c), 1);
  const WindowGeometry info = session.Geometry(windows.at("colour info"));
  EXPECT_NEAR(info.x, Device(c.infoLeft, c), 1);
  EXPECT_NEAR(info.y, Device(c.infoTop, c), 1);
  EXPECT_NEAR(info.width, Device(420 - 16, c), 1);
  const WindowGeometry navigator = session.Geometry(windows.at("navigator"));
  EXPECT_NEAR(navigator.x, Device(81, c), 1);
  EXPECT_NEAR(navigator.y, Device(107, c), 1);
}

// 1366 x 768 at scale 1: the main window would lose its bottom 74 pixels, the colour-info
// window its bottom 89, the help window its last 55. 1600 x 1200 at scale 1.5, 1067 x 800 logical
// pixels: the colour-info window would show 19 of its 606 device pixels, and the main window would
// lose both scroll bars.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFitE2e,
    testing::Values(ScreenCase{"small", "1366x768x24", 1366, 768, "1", 1, 1, 372, 768 - 745,
                               1366 - 420, 768 - (167 + 152 + 140 + 60)},
                    ScreenCase{"scaled", "1600x1200x24", 1600, 1200, "1.5", 3, 2, 1067 - 728,
                               800 - 745, 1067 - 420, 800 - (167 + 152 + 140 + 60)}));

// An X window's icons (_NET_WM_ICON) by side, each pixel 0xAARRGGBB; xprop shows no more
// than 250000 bytes of a property unless told.
std::map<int, std::vector<std::uint32_t>> WindowIcons(XSession& session, const std::string& id) {
  std::istringstream values(session.Run("xprop -id " + id +
                                        " -notype -len 1000000 -f _NET_WM_ICON 32c _NET_WM_ICON"
                                        " | sed 's/^[^=]*=//; s/,/ /g'"));
  std::map<int, std::vector<std::uint32_t>> icons;
  std::size_t width = 0;
  std::size_t height = 0;
  while (values >> width >> height) {
    std::vector<std::uint32_t>& pixels = icons[static_cast<int>(width)];
    pixels.resize(width * height);
    for (std::uint32_t& pixel : pixels) {
      values >> pixel;
    }
  }
  return icons;
}

// The icon of side x side pixels that the package installs, each pixel 0xAARRGGBB.
std::vector<std::uint32_t> PackagedIcon(XSession& session, int side) {
  const std::string size = std::to_string(side) + "x" + std::to_string(side);
  std::istringstream bytes(session.Run("convert " SHADECUBE_PACKAGED_ICONS "/" + size +
                                       "/apps/" SHADECUBE_APP_ID ".png -depth 8 rgba:-"
                                       " | od -An -v -tu1"));
  std::vector<std::uint32_t> pixels;
  std::uint32_t r = 0;
  std::uint32_t g = 0;
  std::uint32_t b = 0;
  std::uint32_t a = 0;
  while (bytes >> r >> g >> b >> a) {
    pixels.push_back(a << 24 | r << 16 | g << 8 | b);
  }
  return pixels;
}

// Whether two pixels look the same: the same opacity and, weighted by it, the same colour. The
// window system's copy may round a half-transparent pixel's colour differently.
bool LookAlike(std::uint32_t a, std::uint32_t b) {
  const auto shown = [](std::uint32_t pixel, int shift) {
    return static_cast<int>(((pixel >> shift) & 0xFFu) * (pixel >> 24) / 255u);
  };
  if ((a >> 24) != (b >> 24)) {
    return false;
  }
  for (const int shift : {16, 8, 0}) {
    if (std::abs(shown(a, shift) - shown(b, shift)) > 1) {
      return false;
    }
  }
  return true;
}

TEST(EveryWindowE2e, EveryWindowHasTheInstalledIcon) {
  const ScreenCase desktop{"desktop", "1600x1200x24", 1600, 1200, "1", 1, 1, 372, 136, 1054, 338};
  XSession session(OnScreen(desktop));
  for (const auto& [name, id] : OpenEveryWindow(session, desktop)) {
    const std::map<int, std::vector<std::uint32_t>> icons = WindowIcons(session, id);
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
      const std::vector<std::uint32_t> packaged = PackagedIcon(session, side);
      ASSERT_EQ(packaged.size(), static_cast<std::size_t>(side * side)) << "no packaged icon";
      ASSERT_TRUE(icons.contains(side)) << name << " has no " << side << "-pixel icon";
      const std::vector<std::uint32_t>& shown = icons.at(side);
      ASSERT_EQ(shown.size(), packaged.size()) << name;
      const auto [differs, installed] =
          std::mismatch(shown.begin(), shown.end(), packaged.begin(), LookAlike);
      EXPECT_EQ(differs, shown.end())
          << name << " at " << side << ": pixel " << (differs - shown.begin()) << " is 0x"
          << std::hex << *differs << ", installed 0x" << *installed;
    }
  }
}

}  // namespace
