#include "tests/e2e/MainWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

const Screenshot::Rgb kWhite{255, 255, 255};

// A pixel under the dashed crosshair: red kept, green and blue inverted.
Screenshot::Rgb UnderCrosshair(Screenshot::Rgb colour) {
  return {colour.red, 255 - colour.green, 255 - colour.blue};
}

// Takes the pointer off the main window, so that the crosshair is the keyboard's alone.
void PointerAway(XSession& session, const std::string& form1, const WindowGeometry& window) {
  session.MoveMouse(form1, window.width + 5, 5);
}

// Proves what the channel boxes hold: a scan from 0 to 0 whitens exactly that colour's one
// pixel of the cube. Leaves the pointer at (500, 500) of the view.
void ScanForTheBoxes(XSession& session, const std::string& form1) {
  TypeInto(session, form1, mainwindow::kEndBox, "0");
  Click(session, form1, mainwindow::kScan);
  session.MoveMouse(form1, mainwindow::kViewLeft + 500, 500);
}

}  // namespace

TEST(ColourWork, ArrowKeysMoveThePickAndEnterPicksThere) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  const WindowGeometry window = session.Geometry(form1);
  const auto viewPixel = [&](const Screenshot& shot, int x, int y) {
    return shot.At(window.x + mainwindow::kViewLeft + x, window.y + y);
  };
  ASSERT_TRUE(GenerateCube(session, form1));

  session.Click(form1, mainwindow::kViewLeft + 300, 198);
  EXPECT_NO_THROW(session.WaitForWindow("Form2", 10));
  PointerAway(session, form1, window);
  session.Keys(form1, "Right Right Return");
  ScanForTheBoxes(session, form1);

  // (302, 198) falls between the crosshair's dashes, so it turns white with the scan even while
  // the crosshair still runs through row 198, before the pointer's move takes it away.
  ExpectOnScreen(
      session,
      [&](const Screenshot& scanned) {
        EXPECT_EQ(viewPixel(scanned, 302, 198), kWhite);
        for (const auto& [x, y] : {std::pair{300, 198}, std::pair{301, 198}, std::pair{303, 198}}) {
          EXPECT_EQ(viewPixel(scanned, x, y), independent::CubeColourAt(x, y))
              << "view pixel " << x << "," << y;
        }
      },
      30);
}

TEST(ColourWork, GoingToAColourScrollsThereAndPicksIt) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  const WindowGeometry window = session.Geometry(form1);
  ASSERT_TRUE(GenerateCube(session, form1));

  // The end box first: the controls scroll out of sight with the jump.
  TypeInto(session, form1, mainwindow::kEndBox, "0");
  PointerAway(session, form1, window);
  session.Keys(form1, "ctrl+g");
  session.WaitForWindow("Go to a colour", 10);
  session.Type("#336699");
  session.Run("xdotool key Return");
  EXPECT_NO_THROW(session.WaitForWindow("Form2", 10));

  // #336699 is cube pixel (921, 870), scrolled to the middle of the 695 x 689 client area:
  // client pixel (347, 344).
  constexpr int kPixelX = 921;
  constexpr int kPixelY = 870;
  constexpr int kClientX = 347;
  constexpr int kClientY = 344;
  const auto clientPixel = [&](const Screenshot& shot, int x, int y) {
    return shot.At(window.x + x, window.y + y);
  };
  const auto cubeAtClient = [&](int x, int y) {
    return independent::CubeColourAt(kPixelX - kClientX + x, kPixelY - kClientY + y);
  };
  const auto showsTheFoundPixel = [&](const Screenshot& shot) {
    ASSERT_EQ(clientPixel(shot, 0, 0), cubeAtClient(0, 0)) << "not scrolled to the colour";
    // The crosshair's dashed lines run through the found pixel's row and column, nowhere else.
    int rowDashes = 0;
    int columnDashes = 0;
    // The colour-info window covers the client area from x = 682 on; rows are checked left of it.
    constexpr int kUncovered = 680;
    for (int i = 0; i < kUncovered; ++i) {
      rowDashes += clientPixel(shot, i, kClientY) == UnderCrosshair(cubeAtClient(i, kClientY));
      columnDashes += clientPixel(shot, kClientX, i) == UnderCrosshair(cubeAtClient(kClientX, i));
      if (i != kClientX) {
        EXPECT_EQ(clientPixel(shot, i, kClientY - 3), cubeAtClient(i, kClientY - 3)) << i;
      }
      if (i != kClientY) {
        EXPECT_EQ(clientPixel(shot, kClientX + 3, i), cubeAtClient(kClientX + 3, i)) << i;
      }
    }
    EXPECT_GT(rowDashes, kUncovered / 2);
    EXPECT_GT(columnDashes, kUncovered / 2);
  };
  ASSERT_NO_FATAL_FAILURE(ExpectOnScreen(session, showsTheFoundPixel, 10));

  // Back to the controls: a page up and left in each scroll bar's trough (vertical 526 to 0,
  // horizontal 710 to 15), then the left arrow twice.
  session.Click(form1, mainwindow::kClientWidth + 8, 30);
  session.Click(form1, 30, mainwindow::kClientHeight + 8);
  for (int i = 0; i < 2; ++i) {
    session.Click(form1, 5, mainwindow::kClientHeight + 8);
  }
  EXPECT_TRUE(WaitUntil(
      [&] {
        return clientPixel(session.Shoot(), mainwindow::kViewLeft, 0) ==
               independent::CubeColourAt(0, 0);
      },
      10))
      << "not scrolled back";
  Click(session, form1, mainwindow::kScan);
  const std::vector<std::uint8_t> bytes = SavePalBmp(session, form1);
  ASSERT_EQ(bytes.size(), 54u + 4096u * 4096u * 3u);
  // The scan from 0 to 0 whitened the picked colour's one pixel, and only it.
  EXPECT_EQ(BmpPixel(bytes, kPixelX, kPixelY), kWhite);
  EXPECT_EQ(BmpPixel(bytes, kPixelX + 1, kPixelY), independent::CubeColourAt(kPixelX + 1, kPixelY));
  EXPECT_EQ(BmpPixel(bytes, kPixelX, kPixelY - 1), independent::CubeColourAt(kPixelX, kPixelY - 1));
}
