#include "tests/e2e/MainWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using mainwindow::kDarkerLeft;
using mainwindow::kLighterLeft;
using mainwindow::kStripTop;
using mainwindow::kSwatchLeft;
using mainwindow::kSwatchTop;

using Rgb = Screenshot::Rgb;

// The colour to pick, and where the cube has it: red 33 is tile column 1, tile row 2.
constexpr Rgb kPicked{33, 90, 180};
constexpr int kPickX = 1 * 256 + 180;
constexpr int kPickY = 2 * 256 + 90;

using independent::Darker;
using independent::Lighter;

}  // namespace

TEST(Shades, SetPaletteShowsTheShadesOfThePickedColour) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  const WindowGeometry window = session.Geometry(form1);
  const auto at = [&](const Screenshot& shot, int x, int y) {
    return shot.At(window.x + x, window.y + y);
  };

  ASSERT_TRUE(GenerateCube(session, form1));
  session.Click(form1, mainwindow::kViewLeft + kPickX, kPickY);
  session.WaitForWindow("Form2");

  // The boxes still hold 0 and 100: rows 0-99 show 0 % to 99 %.
  Click(session, form1, mainwindow::kSetPalette);
  const Screenshot shot = ShootUntil(
      session,
      [&](const Screenshot& s) {
        return at(s, kLighterLeft, kStripTop + 99) == Lighter(kPicked, 99) &&
               at(s, kDarkerLeft, kStripTop + 99) == Darker(kPicked, 99);
      },
      30);
  for (int row = 0; row < 100; ++row) {
    for (const int column : {0, 1, 24, 48, 49}) {
      ASSERT_EQ(at(shot, kLighterLeft + column, kStripTop + row), Lighter(kPicked, row))
          << "lighter strip column " << column << ", row " << row;
      ASSERT_EQ(at(shot, kDarkerLeft + column, kStripTop + row), Darker(kPicked, row))
          << "darker strip column " << column << ", row " << row;
    }
  }

  // "Set": the lighter strip stretched to 150 rows, row y showing strip row y * 100 / 150.
  Click(session, form1, mainwindow::kSet);
  const Screenshot swatch = ShootUntil(
      session,
      [&](const Screenshot& s) {
        return at(s, kSwatchLeft, kSwatchTop + 149) == Lighter(kPicked, 99);
      },
      30);
  for (int y = 0; y < 150; ++y) {
    for (const int x : {0, 8, 16}) {
      ASSERT_EQ(at(swatch, kSwatchLeft + x, kSwatchTop + y), Lighter(kPicked, y * 100 / 150))
          << "swatch pixel " << x << "," << y;
    }
  }
}
