// The palette window in the real program: picks into the history, Ctrl+D and Ctrl+Shift+E,
// each checked in the files the program writes, read here on their own.
#include "tests/e2e/MainWindow.h"
#include "tests/support/WholeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The swatch lines of a GIMP palette, "r g b<TAB>name" as written.
std::vector<std::string> GimpSwatchLines(const std::string& text) {
  std::vector<std::string> lines;
  const std::regex swatch(R"(^( *\d+ +\d+ +\d+\t.*)$)");
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::smatch match;
    const std::string line = text.substr(start, end - start);
    if (std::regex_match(line, match, swatch)) {
      lines.push_back(match[1]);
    }
    start = end + 1;
  }
  return lines;
}

std::string GimpChannels(const independent::Rgb& c) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d %3d %3d", c.red, c.green, c.blue);
  return text;
}

fs::path DataFile(const XSession& session, const char* name) {
  return session.WorkDir() / "data" / "shadecube" / name;
}

// Picks at view pixel (x, y) of the cube; the colour picked, as the cube has it there.
independent::Rgb PickOnTheCube(XSession& session, const std::string& form1, int x, int y) {
  session.Click(form1, mainwindow::kViewLeft + x, y);
  return independent::CubeColourAt(x, y);
}

TEST(PaletteE2e, PicksReachTheHistoryAndCtrlDThePalette) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  ASSERT_TRUE(GenerateCube(session, form1));
  const independent::Rgb first = PickOnTheCube(session, form1, 100, 40);
  const independent::Rgb second = PickOnTheCube(session, form1, 300, 200);
  ASSERT_TRUE(WaitUntil(
      [&] { return GimpSwatchLines(ReadWholeFile(DataFile(session, "history.gpl"))).size() == 2; },
      10));
  const std::vector<std::string> history =
      GimpSwatchLines(ReadWholeFile(DataFile(session, "history.gpl")));
  EXPECT_EQ(history[0].substr(0, 11), GimpChannels(second).substr(0, 11)) << history[0];
  EXPECT_EQ(history[1].substr(0, 11), GimpChannels(first).substr(0, 11)) << history[1];

  session.Keys(form1, "ctrl+d");
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(DataFile(session, "palette.gpl")); }, 10));
  const std::vector<std::string> palette =
      GimpSwatchLines(ReadWholeFile(DataFile(session, "palette.gpl")));
  ASSERT_EQ(palette.size(), 1U);
  EXPECT_EQ(palette[0].substr(0, 11), GimpChannels(second));
  session.Keys(form1, "ctrl+p");
  EXPECT_FALSE(session.WaitForWindow("Palette", 10).empty());
}

// A photo-like picture: smooth bands of four hues, as ImageMagick writes it from a PPM.
fs::path MakePhoto(const fs::path& dir) {
  const fs::path ppm = dir / "photo.ppm";
  {
    std::ofstream out(ppm, std::ios::binary);
    out << "P6\n256 256\n255\n";
    for (int y = 0; y < 256; ++y) {
      for (int x = 0; x < 256; ++x) {
        const int band = y / 64;
        out.put(static_cast<char>(band == 0 ? 200 + x / 8 : band == 3 ? x / 4 : 30));
        out.put(static_cast<char>(band == 1 ? 150 + x / 4 : 40 + y / 16));
        out.put(static_cast<char>(band == 2 ? 180 + x / 8 : 60));
      }
    }
  }
  fs::path png = dir / "photo.png";
  const std::string command = "convert '" + ppm.string() + "' PNG24:'" + png.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return png;
}

TEST(PaletteE2e, CtrlShiftEAddsThePhotosMainColoursNamedWithTheirShares) {
  TemporaryDirectory dir("palette-photo");
  const fs::path photo = MakePhoto(dir.Path());
  XSession session({}, {photo.string()});
  const std::string form1 = session.WaitForWindow("photo.png - ShadeCube");
  session.Keys(form1, "ctrl+shift+e");
  const std::string question = session.WaitForWindow("Colours of the picture", 10);
  // Without a window manager the keyboard stays with the main window: OK is clicked.
  const WindowGeometry asked = session.Geometry(question);
  session.Click(question, asked.width / 2 - 30, asked.height - 22);
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(DataFile(session, "palette.gpl")); }, 20));
  const std::vector<std::string> swatches =
      GimpSwatchLines(ReadWholeFile(DataFile(session, "palette.gpl")));
  // At most the 8 asked for: a centre that rounds to the colour of another is left out.
  ASSERT_GE(swatches.size(), 2U);
  ASSERT_LE(swatches.size(), 8U);
  double total = 0;
  double previous = 100;
  const std::regex named(R"( *\d+ +\d+ +\d+\t(\d+\.\d) % [a-z]+( [a-z]+)*)");
  for (const std::string& swatch : swatches) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(swatch, match, named)) << swatch;
    const double share = std::stod(match[1]);
    EXPECT_LE(share, previous) << swatch;
    previous = share;
    total += share;
  }
  // Each share rounded to a tenth: they add up to 100 within their roundings.
  EXPECT_NEAR(total, 100.0, 0.4);
  EXPECT_FALSE(session.WaitForWindow("Palette", 10).empty());
}

}  // namespace
