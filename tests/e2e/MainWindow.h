#pragma once

#include "tests/e2e/XSession.h"
#include "tests/support/BmpReader.h"
#include "tests/support/IndependentLayout.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

// Where the main window's controls are, in window pixels with the window unscrolled: the
// centre of each control of the layout.
struct ControlCentre {
  int x;
  int y;
};

namespace mainwindow {

inline constexpr ControlCentre kSetBitMap{8 + 37, 8 + 12};
inline constexpr ControlCentre kSetPalette{8 + 37, 56 + 12};
inline constexpr ControlCentre kStartBox{8 + 32, 192 + 10};
inline constexpr ControlCentre kEndBox{8 + 32, 216 + 10};
inline constexpr ControlCentre kRedBox{8 + 16, 344 + 10};
inline constexpr ControlCentre kGreenBox{48 + 16, 344 + 10};
inline constexpr ControlCentre kBlueBox{88 + 16, 344 + 10};
inline constexpr ControlCentre kScan{32 + 37, 376 + 12};
inline constexpr ControlCentre kSave{32 + 37, 400 + 12};
inline constexpr ControlCentre kZoom50{32 + 16, 480 + 12};
inline constexpr ControlCentre kZoom10{32 + 16, 504 + 12};
inline constexpr ControlCentre kSet{56 + 16, 544 + 12};
inline constexpr ControlCentre kNavigator{56 + 32, 616 + 12};
// The strips' and the swatch's top-left pixels.
inline constexpr int kLighterLeft = 8;
inline constexpr int kDarkerLeft = 64;
inline constexpr int kStripTop = 88;
inline constexpr int kSwatchLeft = 32;
inline constexpr int kSwatchTop = 536;
using independent::kViewLeft;
// The client area at the design size with both scroll bars shown.
inline constexpr int kClientWidth = 728 - 16 - 17;
inline constexpr int kClientHeight = 745 - 39 - 17;

}  // namespace mainwindow

// Error boxes are captioned with the application's title.
inline constexpr char kErrorBoxTitle[] = "shadecube";

// Polls until ready() holds or timeoutSeconds pass; returns whether it held.
template <class Ready>
bool WaitUntil(Ready ready, int timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  while (!ready()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

// Screenshots until done(shot) holds or timeoutSeconds pass; returns the last one either way.
template <class Done>
Screenshot ShootUntil(XSession& session, Done done, int timeoutSeconds) {
  Screenshot shot;
  WaitUntil(
      [&] {
        shot = session.Shoot();
        return done(shot);
      },
      timeoutSeconds);
  return shot;
}

// Runs check, a test's assertions on one screenshot, silently on screenshots until it passes
// or timeoutSeconds pass, then reports it on that last screenshot. One pixel in its new colour
// does not show that the rest has been painted: another event (a pointer move, a scroll)
// repaints its own part later, and a repaint reaches the screen one rectangle at a time. A
// fatal failure ends check alone; wrap the call in ASSERT_NO_FATAL_FAILURE to end the test.
template <class Check>
void ExpectOnScreen(XSession& session, Check check, int timeoutSeconds) {
  const Screenshot shot = ShootUntil(
      session,
      [&](const Screenshot& s) {
        testing::TestPartResultArray failures;
        {
          const testing::ScopedFakeTestPartResultReporter silent(
              testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
          check(s);
        }
        return failures.size() == 0;
      },
      timeoutSeconds);
  check(shot);
}

inline void Click(XSession& session, const std::string& window, ControlCentre control) {
  session.Click(window, control.x, control.y);
}

inline void TypeInto(XSession& session, const std::string& window, ControlCentre control,
                     const std::string& text) {
  session.TypeInto(window, control.x, control.y, text);
}

// Clicks OK, an error box's only button, in the box's bottom-right corner.
inline void ClickErrorBoxOk(XSession& session, const std::string& box) {
  const WindowGeometry geometry = session.Geometry(box);
  session.Click(box, geometry.width - 32, geometry.height - 23);
}

// Moves a window to the right of the main window, `down` device pixels below its top, where
// it hides nothing of the view.
inline void MoveBeside(XSession& session, const std::string& window, const std::string& form1,
                       int down) {
  const WindowGeometry main = session.Geometry(form1);
  session.Run("xdotool windowmove --sync " + window + " " +
              std::to_string(main.x + main.width + 10) + " " + std::to_string(main.y + down));
}

// Clicks "Set BitMap" and waits for the cube to show: pure blue at view pixel (255, 0).
inline bool GenerateCube(XSession& session, const std::string& window) {
  const WindowGeometry geometry = session.Geometry(window);
  Click(session, window, mainwindow::kSetBitMap);
  return WaitUntil(
      [&] {
        return session.Shoot().At(geometry.x + mainwindow::kViewLeft + 255, geometry.y) ==
               Screenshot::Rgb{0, 0, 255};
      },
      30);
}

// Clicks "save" and returns the bytes of the "pal.bmp" it writes (empty, with a failure, when
// none appears).
inline std::vector<std::uint8_t> SavePalBmp(XSession& session, const std::string& form1) {
  Click(session, form1, mainwindow::kSave);
  const std::filesystem::path file = session.WorkDir() / "pal.bmp";
  if (!WaitUntil([&] { return std::filesystem::exists(file); }, 30)) {
    ADD_FAILURE() << "no pal.bmp was saved";
    return {};
  }
  return ReadFileBytes(file);
}
