#include "engine/ColourFootprint.h"
#include "engine/CubeGenerator.h"
#include "tests/e2e/MainWindow.h"
#include "tests/e2e/TypedScan.h"
#include "tests/support/BmpReader.h"
#include "tests/support/BufferRaster.h"
#include "tests/support/IndependentColourMaths.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/WholeFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 400;

// The picture the tests open. Its top 40 rows hold the target's shades, lighter on even rows
// and darker on odd ones, one percentage a column; below them a gradient.
independent::Rgb PictureAt(int x, int y) {
  if (y < 40) {
    return y % 2 == 0 ? independent::Lighter(kTypedTarget, x % 101)
                      : independent::Darker(kTypedTarget, x % 101);
  }
  return {x * 255 / (kWidth - 1), y * 255 / (kHeight - 1), (x + 2 * y) % 256};
}

// Writes the picture as a PNG: a PPM byte by byte, turned into an 8-bit RGB PNG without
// ancillary chunks (no gamma to apply) by ImageMagick, which the screenshots use too.
std::filesystem::path MakePng(const std::filesystem::path& dir) {
  const std::filesystem::path ppm = dir / "photo.ppm";
  {
    std::ofstream out(ppm, std::ios::binary);
    out << "P6\n" << kWidth << " " << kHeight << "\n255\n";
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const independent::Rgb c = PictureAt(x, y);
        out.put(static_cast<char>(c.red));
        out.put(static_cast<char>(c.green));
        out.put(static_cast<char>(c.blue));
      }
    }
  }
  std::filesystem::path png = dir / "photo.png";
  const std::string command =
      "convert '" + ppm.string() + "' -define png:exclude-chunk=all PNG24:'" + png.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return png;
}

// Every 7th column and 5th row of the view's part of the screen shows the picture 1:1 from its
// top-left corner, skipping the rectangle `hidden` (screen pixels) that covers part of it.
bool ShowsThePicture(const Screenshot& shot, const WindowGeometry& window,
                     const WindowGeometry& hidden = {}) {
  const int shownWidth = std::min(kWidth, mainwindow::kClientWidth - mainwindow::kViewLeft);
  const int shownHeight = std::min(kHeight, mainwindow::kClientHeight);
  for (int y = 0; y < shownHeight; y += 5) {
    for (int x = 0; x < shownWidth; x += 7) {
      const int sx = window.x + mainwindow::kViewLeft + x;
      const int sy = window.y + y;
      if (sx >= hidden.x && sx < hidden.x + hidden.width && sy >= hidden.y &&
          sy < hidden.y + hidden.height) {
        continue;
      }
      if (shot.At(sx, sy) != PictureAt(x, y)) {
        return false;
      }
    }
  }
  return true;
}

constexpr char kTitle[] = "photo.png - ShadeCube";

TEST(OwnPicture, APngNamedOnTheCommandLineIsScannedAndSaved) {
  const TemporaryDirectory dir("shadecube-picture");
  const std::filesystem::path png = MakePng(dir.Path());
  XSession session({}, {png.string()});
  const std::string form1 = session.WaitForWindow(kTitle);
  const WindowGeometry window = session.Geometry(form1);
  // Over the controls column: no crosshair on the view.
  session.MoveMouse(form1, 128, 420);
  EXPECT_TRUE(ShowsThePicture(
      ShootUntil(
          session, [&](const Screenshot& s) { return ShowsThePicture(s, window); }, 20),
      window))
      << "the picture is not shown at full size from its corner";

  const std::vector<std::uint8_t> bytes = ScanTypedShadesAndSave(session, form1);
  // 600 pixels of 3 bytes are 1800 bytes a row, already a multiple of 4.
  ASSERT_EQ(bytes.size(), 54u + 1800u * 400u);
  EXPECT_EQ(LittleEndian32(bytes, 18), 600u);
  EXPECT_EQ(LittleEndian32(bytes, 22), 400u);
  const int whitened = TypedScanWhitened(bytes, kWidth, kHeight, PictureAt);
  // The shade rows alone hold 40 x 6 x 81 of them: columns p, 101 + p, ..., 505 + p for
  // p = 10..90 on each of the 40 rows.
  EXPECT_GE(whitened, 40 * 6 * 81);
  EXPECT_EQ(session.WindowTitle(form1), kTitle);
}

// Ctrl+Shift+U, then "save": the cube with every colour the photo lacks turned white, pixel for
// pixel as the engine's plain reference paints it from the same photo.
TEST(OwnPicture, CtrlShiftUSavesThePhotosColoursOnTheCube) {
  const TemporaryDirectory dir("shadecube-picture");
  const std::filesystem::path png = MakePng(dir.Path());
  XSession session({}, {png.string()});
  const std::string form1 = session.WaitForWindow(kTitle);
  session.Keys(form1, "ctrl+shift+u");
  ASSERT_TRUE(WaitUntil([&] { return session.WindowTitle(form1) != kTitle; }, 30))
      << "the cube did not become the working picture";
  const std::vector<std::uint8_t> bytes = SavePalBmp(session, form1);
  ASSERT_EQ(bytes.size(), 54u + 3u * kCubeSide * kCubeSide);

  BufferRaster photo(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    std::uint8_t* row = photo.ScanLine(y);
    for (int x = 0; x < kWidth; ++x) {
      const independent::Rgb c = PictureAt(x, y);
      row[3 * x] = static_cast<std::uint8_t>(c.blue);
      row[3 * x + 1] = static_cast<std::uint8_t>(c.green);
      row[3 * x + 2] = static_cast<std::uint8_t>(c.red);
    }
  }
  BufferRaster expected(kCubeSide, kCubeSide);
  PaintColourFootprintReference(photo, expected, [](std::int32_t) {});
  for (int y = 0; y < kCubeSide; ++y) {
    const std::uint8_t* row = expected.ScanLine(y);
    for (int x = 0; x < kCubeSide; ++x) {
      const independent::Rgb want{row[3 * x + 2], row[3 * x + 1], row[3 * x]};
      ASSERT_EQ(BmpPixel(bytes, x, y), want) << "pixel " << x << "," << y;
    }
  }
}

TEST(OwnPicture, ACorruptFileOpenedWithCtrlOShowsAMessageAndThePictureStays) {
  const TemporaryDirectory dir("shadecube-picture");
  const std::filesystem::path png = MakePng(dir.Path());
  // The first half of a good file.
  const std::filesystem::path broken = dir.Path() / "broken.png";
  {
    const std::string bytes = ReadWholeFile(png);
    std::ofstream(broken, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  XSession session({}, {png.string()});
  const std::string form1 = session.WaitForWindow(kTitle);
  const WindowGeometry window = session.Geometry(form1);
  session.MoveMouse(form1, 128, 420);
  ASSERT_TRUE(ShowsThePicture(
      ShootUntil(
          session, [&](const Screenshot& s) { return ShowsThePicture(s, window); }, 20),
      window));

  session.Keys(form1, "ctrl+o");
  const std::string dialog = session.WaitForWindow("Open a picture", 10);
  session.Run("xdotool type --window " + dialog + " '" + broken.string() + "'");
  // The name box may be showing its completions: a second Return then accepts the dialog.
  bool boxShown = false;
  for (int attempt = 0; attempt < 3 && !boxShown; ++attempt) {
    session.Keys(dialog, "Return");
    boxShown = WaitUntil([&] { return session.WindowMapped(kErrorBoxTitle); }, 3);
  }
  ASSERT_TRUE(boxShown) << "no message box";
  const std::string box = session.WaitForWindow(kErrorBoxTitle, 5);
  EXPECT_FALSE(session.WindowMapped("Open a picture"));

  // While the message shows, the picture stays in the view around it.
  const WindowGeometry boxArea = session.Geometry(box);
  const Screenshot withBox = session.Shoot();
  EXPECT_TRUE(ShowsThePicture(withBox, window, boxArea)) << "the picture changed behind the box";

  // A click: without a window manager the keyboard stays where the closed file dialog left it.
  ClickErrorBoxOk(session, box);
  ASSERT_TRUE(WaitUntil([&] { return !session.WindowMapped(kErrorBoxTitle); }, 10));
  EXPECT_TRUE(ShowsThePicture(
      ShootUntil(
          session, [&](const Screenshot& s) { return ShowsThePicture(s, window); }, 10),
      window))
      << "the picture did not stay";
  EXPECT_EQ(session.WindowTitle(form1), kTitle);
}

}  // namespace
