#pragma once

#include "tests/ui/WindowsFixture.h"

#include <QRect>

class QScreen;
class QWidget;

// Every window of the program open, as a user opens them, on the screens the test program is
// built for: the main window at start-up, the colour-info window by a pick, the navigator by
// its button and the help by F1.
class EveryWindowTest : public ActiveWindowsTest {
protected:
  void SetUp() override;

  // A window's outer bounds as its form counts them: the frame's corner, and the client area
  // with no scroll bar plus the frame.
  static QRect OuterBounds(const QWidget& window);
  // Checks that every shown window lies wholly inside the available area of its screen.
  static void ExpectEveryWindowOnItsScreen();
  // Checks that the help window shows its whole text, scrolling where it had to shrink.
  static void ExpectTheWholeHelpReachable();
};
