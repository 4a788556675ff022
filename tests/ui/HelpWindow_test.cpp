#include "tests/ui/WindowsFixture.h"

#include "tests/support/PackageVersion.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// F1 opens the help over the window it was pressed in; Escape closes it.
TEST_F(ActiveWindowsTest, F1OpensTheHelpOverTheMainWindowAndEscapeClosesIt) {
  PressKeyOn(Form1->Button4, Qt::Key_F1);
  QWidget* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->isVisible());
  // Centred over the main window, as far as the screen lets it: the help is taller than the main
  // window, so it may have to move down to start on the screen. The windows' outer sizes count a
  // title bar and borders that the offscreen platform does not draw, so the places agree to
  // within those.
  const int mainCentreX = Form1->Left() + Form1->Width() / 2;
  const int mainCentreY = Form1->Top() + Form1->Height() / 2;
  const QRect frame = help->frameGeometry();
  const QRect screen = help->screen()->availableGeometry();
  const int centredTop = std::clamp(mainCentreY - frame.height() / 2, screen.top(),
                                    std::max(screen.top(), screen.bottom() + 1 - frame.height()));
  EXPECT_NEAR(frame.center().x(), mainCentreX, 16);
  EXPECT_NEAR(frame.top(), centredTop, 39);

  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  QTest::keyClick(help, Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible());
  EXPECT_TRUE(errors_.empty());
}

// The help as it read before the windows' controls were described in tables, after its first
// line (the name and the version).
constexpr const char* kHelpAfterVersion =
    "\n"
    "\n"
    "Main window\n"
    "  Set BitMap             fill the view with the colour cube\n"
    "  Button2                choose the picked colour in the colour dialog\n"
    "  Set Palette            draw the shades from the first percentage box to the second\n"
    "  Track bars             set the percentages and redraw the shades\n"
    "                         (click beside the handle: 2 steps; arrow keys: 1)\n"
    "  Scan                   turn white every shade of the red, green and blue boxes' colour\n"
    "  save                   save the picture as shown to pal.bmp\n"
    "  100% 75% 50% 25% 10%   show the picture at that size\n"
    "  Set, Clc               copy the lighter strip into the swatch, clear the swatch\n"
    "  Навагатор              open the navigator\n"
    "\n"
    "Mouse on the picture\n"
    "  Move                   move the crosshair\n"
    "  Left press             pick the colour under the pointer\n"
    "  Shift+left press       choose the background colour to read the pick on\n"
    "  Right drag             pan the picture\n"
    "  Wheel, Shift+wheel     scroll up and down, left and right\n"
    "  Ctrl+wheel             zoom in or out around the pointer\n"
    "  Right-click a strip    copy the shades, or export them as a palette\n"
    "  Drop a picture file    open it (on any of the three windows)\n"
    "\n"
    "Keys on the picture, after a pick\n"
    "  Arrows                 move the crosshair by one pixel (with Shift: ten)\n"
    "  Enter, Space           pick under the crosshair\n"
    "  Ctrl+=, Ctrl+-         next larger or smaller zoom level, 10 to 3200 %\n"
    "  Ctrl+0                 full size\n"
    "  Tab                    back to the controls\n"
    "\n"
    "Keys in the main window\n"
    "  Ctrl+O                 open a picture: PNG, JPEG, BMP, GIF, WebP or TIFF\n"
    "  Ctrl+Shift+S           save the picture as shown, as PNG or BMP by its name\n"
    "  Ctrl+Z                 take back the last change of the picture (Set BitMap, Scan, "
    "open...)\n"
    "  Ctrl+Shift+Z, Ctrl+Y   do it again\n"
    "  Ctrl+C                 copy the picked colour as #RRGGBB\n"
    "  Ctrl+G                 go to the first pixel of a colour (any CSS form) and pick it\n"
    "  Ctrl+Shift+G           go to the pixel nearest in colour to a typed one and pick it\n"
    "  Ctrl+B                 choose the background colour, typed as for Ctrl+G\n"
    "  Ctrl+K                 contrast map: keep only the colours readable on the background\n"
    "  Ctrl+Shift+U           the picture's colours on the cube, the others white\n"
    "  Ctrl+Shift+P           pick a colour anywhere on the screen (in any window)\n"
    "  F1                     this help\n"
    "\n"
    "Colour-vision views\n"
    "  Alt+1 to Alt+5         show the picture in normal vision, or as a protan, deutan, tritan\n"
    "                         or achromat sees it, as the average viewer of each type sees a\n"
    "                         standard sRGB display (not one person's own sight); picking,\n"
    "                         readouts, Scan and saving keep the true colours\n"
    "  Alt+Up, Alt+Down       more or less severe protan, deutan or tritan, 10 to 100 %\n"
    "  Ctrl+Shift+D           make the picture as the view shows it the working picture\n"
    "  Ctrl+Shift+F           whiten every colour the view cannot tell from the picked one\n"
    "\n"
    "Picking from the screen\n"
    "  Move, arrows           move the loupe by one pixel (with Shift: ten)\n"
    "  Left press, Enter      pick the colour in the loupe's outline\n"
    "  1, 3, 5                pick one pixel, or the average of 3 x 3 or 5 x 5\n"
    "  Escape, right press    cancel: the picked colour stays\n"
    "\n"
    "Colour-info window\n"
    "  Copy                   copy that readout\n"
    "  Ctrl+C                 copy the picked colour as #RRGGBB\n"
    "  Button1                split the number into its four bytes\n"
    "  start                  run the progress bar to the number\n"
    "\n"
    "Navigator\n"
    "  Press on the thumbnail show that part of the picture in the main window\n"
    "  Поверх                 keep the navigator above other windows\n"
    "\n"
    "Palette window\n"
    "  Ctrl+P                 open the palette window (from any window)\n"
    "  Ctrl+Shift+E           add the main colours of the picture to the palette (main window)\n"
    "  Ctrl+D                 add the picked colour to the palette\n"
    "                         (in the main, colour-info and palette window)\n"
    "  Click, Up, Down        select a swatch or a recent pick\n"
    "  Enter, double click    make the swatch the picked colour\n"
    "  F2                     rename the selected swatch\n"
    "  Delete                 remove the selected swatch\n"
    "  Alt+Up, Alt+Down       move the selected swatch up or down\n"
    "  Insert                 add the selected recent pick to the palette\n"
    "  Ctrl+C                 copy the selected swatch as #RRGGBB\n"
    "  Ctrl+Z, Ctrl+Shift+Z   undo, redo a change of the palette\n"
    "  Import..., Ctrl+O      add a palette file's swatches (.gpl .ase .aco .css .scss .json)\n"
    "  Export...              save it in the format its name ends in (also Ctrl+Shift+S)\n"
    "  Add ramp               add eleven shades of the pick for the web, <name>-50 to <name>-950";

TEST_F(ActiveWindowsTest, F1ShowsEveryControlKeyAndMouseActionInItsPlace) {
  PressKeyOn(Form1->Button4, Qt::Key_F1);
  QWidget* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  const auto* label = help->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  const std::string text = label->text().toStdString();
  const std::size_t firstLineEnd = text.find('\n');
  ASSERT_NE(firstLineEnd, std::string::npos);
  EXPECT_EQ(text.substr(0, firstLineEnd).rfind("ShadeCube ", 0), 0u) << text;
  EXPECT_EQ(text.substr(firstLineEnd), kHelpAfterVersion);
}

// The help names the version the package is made with (the configure step's), not one of its own.
TEST_F(ActiveWindowsTest, HelpNamesThePackagesVersion) {
  const std::string version = PackageVersion(SHADECUBE_BUILD_DIR);
  ASSERT_FALSE(version.empty());
  PressKeyOn(Form1->Button4, Qt::Key_F1);
  QWidget* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  const auto* label = help->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text().toStdString().rfind("ShadeCube " + version + "\n", 0), 0u)
      << label->text().toStdString();
}

}  // namespace
