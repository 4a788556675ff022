#include "tests/e2e/MainWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The program on a high-density screen: Qt scales the windows by QT_SCALE_FACTOR, and X,
// xdotool and the screenshots count device pixels. Positions below are relative to a window's
// top-left corner.

namespace {

// `num` / `den` device pixels to a logical pixel.
struct Density {
  int num;
  int den;
  const char* factor;
  // An X screen with room for the main window at its place and the other windows beside it.
  const char* screen;
};

constexpr Density kDouble{2, 1, "2", "3200x2400x24"};
constexpr Density kOneAndAHalf{3, 2, "1.5", "2400x1800x24"};

// The logical pixel that device pixel `device` shows: the one that covers its centre, the left
// or upper one when the centre lies on their edge. At 2 and at 1.5 that is device / scale,
// rounded down: at 1.5, logical pixels take 2 and 1 device pixels in turn.
int LogicalAt(int device, Density d) {
  return device * d.den / d.num;
}

// The first device pixel of logical pixel `logical`.
int FirstDeviceOf(int logical, Density d) {
  return (logical * d.num + d.den - 1) / d.den;
}

XSessionOptions AtDensity(Density d) {
  XSessionOptions options;
  options.environment = {std::string("QT_SCALE_FACTOR=") + d.factor};
  options.screen = d.screen;
  return options;
}

void ClickControl(XSession& session, const std::string& window, ControlCentre control, Density d) {
  session.Click(window, FirstDeviceOf(control.x, d), FirstDeviceOf(control.y, d));
}

// Clicks "Set BitMap" and waits for the cube: pure blue at picture pixel (255, 0).
bool GenerateCubeAt(XSession& session, const std::string& window, Density d) {
  const WindowGeometry geometry = session.Geometry(window);
  ClickControl(session, window, mainwindow::kSetBitMap, d);
  return WaitUntil(
      [&] {
        return session.Shoot().At(geometry.x + FirstDeviceOf(mainwindow::kViewLeft + 255, d),
                                  geometry.y) == Screenshot::Rgb{0, 0, 255};
      },
      30);
}

// Picks the picture pixel under device pixel (x, y) of the main window, and puts the
// colour-info window out of the way.
void Pick(XSession& session, const std::string& form1, int x, int y) {
  session.Click(form1, x, y);
  MoveBeside(session, session.WaitForWindow("Form2", 10), form1, 0);
}

// Picks, then scans for the picked colour alone, with the start and end boxes at 0: that
// whitens the picked picture pixel and no other.
void PickAndScan(XSession& session, const std::string& form1, int x, int y, Density d) {
  Pick(session, form1, x, y);
  ClickControl(session, form1, mainwindow::kScan, d);
}

// What the view shows: the cube scrolled so that picture pixel (0, 0) is at logical
// (originX, originY) of the window, with `white` whitened by scans.
struct ViewState {
  int originX = mainwindow::kViewLeft;
  int originY = 0;
  std::set<std::pair<int, int>> white;
  // The crosshair's picture column and row: its dashed lines invert the pixels they cross.
  std::optional<std::pair<int, int>> cross;
};

// Compares every device pixel of the main window's visible view with the picture pixel it
// must show, whole and unblended; returns the number that differ, reporting the first few
// when `report` is set.
int ViewMismatches(const Screenshot& shot, const WindowGeometry& window, Density d,
                   const ViewState& view, bool report = true) {
  const int left = FirstDeviceOf(std::max(view.originX, 0), d);
  const int right = FirstDeviceOf(mainwindow::kClientWidth, d);
  const int bottom = FirstDeviceOf(mainwindow::kClientHeight, d);
  int mismatches = 0;
  for (int dy = FirstDeviceOf(std::max(view.originY, 0), d); dy < bottom; ++dy) {
    const int y = LogicalAt(dy, d) - view.originY;
    for (int dx = left; dx < right; ++dx) {
      const int x = LogicalAt(dx, d) - view.originX;
      if (view.cross && (x == view.cross->first || y == view.cross->second)) {
        continue;
      }
      const Screenshot::Rgb expected = view.white.count({x, y}) != 0
                                           ? Screenshot::Rgb{255, 255, 255}
                                           : independent::CubeColourAt(x, y);
      const Screenshot::Rgb shown = shot.At(window.x + dx, window.y + dy);
      if (shown != expected && ++mismatches <= 5 && report) {
        ADD_FAILURE() << "device pixel " << dx << "," << dy << " shows (" << shown.red << ", "
                      << shown.green << ", " << shown.blue << "), not picture pixel " << x << ","
                      << y;
      }
    }
  }
  return mismatches;
}

// Screenshots until the view shows `view` everywhere, or timeoutSeconds pass: a single pixel
// can be ready while another part of the view (the crosshair, say) still waits for its paint.
Screenshot ShootView(XSession& session, const WindowGeometry& window, Density d,
                     const ViewState& view, int timeoutSeconds) {
  return ShootUntil(
      session, [&](const Screenshot& s) { return ViewMismatches(s, window, d, view, false) == 0; },
      timeoutSeconds);
}

}  // namespace

TEST(HighDensity, AtScaleTwoEachPicturePixelIsATwoByTwoBlockAndAPickTakesThePixelUnderIt) {
  XSession session(AtDensity(kDouble));
  const std::string form1 = session.WaitForWindow("Form1");
  const WindowGeometry window = session.Geometry(form1);
  ASSERT_EQ(window.width, 2 * (728 - 16));
  ASSERT_TRUE(GenerateCubeAt(session, form1, kDouble));

  ViewState view;
  EXPECT_EQ(ViewMismatches(ShootView(session, window, kDouble, view, 10), window, kDouble, view),
            0);

  // The lower right device pixel of picture pixel (300, 198)'s block: the pointer there is at
  // logical (136 + 300.5, 198.5), which must not round to the next picture pixel.
  TypeInto(session, form1,
           {FirstDeviceOf(mainwindow::kEndBox.x, kDouble),
            FirstDeviceOf(mainwindow::kEndBox.y, kDouble)},
           "0");
  PickAndScan(session, form1, 2 * (mainwindow::kViewLeft + 300) + 1, 2 * 198 + 1, kDouble);
  // Moves the crosshair away from the picked pixel.
  session.MoveMouse(form1, 2 * (mainwindow::kViewLeft + 500), 2 * 500);
  view.white = {{300, 198}};
  view.cross = {{500, 500}};
  const Screenshot shot = ShootView(session, window, kDouble, view, 30);
  EXPECT_EQ(ViewMismatches(shot, window, kDouble, view), 0);
}

TEST(HighDensity, AtScaleOneAndAHalfPixelsTakeOneOrTwoDevicePixelsAndPicksTakeThePixelUnderIt) {
  XSession session(AtDensity(kOneAndAHalf));
  const std::string form1 = session.WaitForWindow("Form1");
  const WindowGeometry window = session.Geometry(form1);
  ASSERT_EQ(window.width, 3 * (728 - 16) / 2);
  ASSERT_TRUE(GenerateCubeAt(session, form1, kOneAndAHalf));

  ViewState view;
  const Screenshot cube = ShootView(session, window, kOneAndAHalf, view, 10);
  EXPECT_EQ(ViewMismatches(cube, window, kOneAndAHalf, view), 0);
  // Along the first row, picture columns follow each other in runs of 2 and 1 device pixels.
  std::vector<int> runs;
  int previousBlue = -1;
  for (int dx = FirstDeviceOf(mainwindow::kViewLeft, kOneAndAHalf);
       dx < FirstDeviceOf(mainwindow::kViewLeft + 200, kOneAndAHalf); ++dx) {
    const int blue = cube.At(window.x + dx, window.y).blue;
    if (blue == previousBlue) {
      ++runs.back();
    } else {
      EXPECT_EQ(blue, previousBlue + 1) << "device column " << dx;
      runs.push_back(1);
      previousBlue = blue;
    }
  }
  ASSERT_EQ(runs.size(), 200u);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i], i % 2 == 0 ? 2 : 1) << "picture column " << i;
  }

  // Device pixels in each place of a block: the first of two, the second of two (whose centre
  // lies on the edge to the next picture pixel) and a block of one, across and down.
  TypeInto(session, form1,
           {FirstDeviceOf(mainwindow::kEndBox.x, kOneAndAHalf),
            FirstDeviceOf(mainwindow::kEndBox.y, kOneAndAHalf)},
           "0");
  for (const auto& [dx, dy] : {std::pair{654, 297}, std::pair{658, 301}, std::pair{659, 305}}) {
    PickAndScan(session, form1, dx, dy, kOneAndAHalf);
    view.white.insert(
        {LogicalAt(dx, kOneAndAHalf) - mainwindow::kViewLeft, LogicalAt(dy, kOneAndAHalf)});
  }
  ASSERT_EQ(view.white, (std::set<std::pair<int, int>>{{300, 198}, {302, 200}, {303, 203}}));
  session.MoveMouse(form1, FirstDeviceOf(mainwindow::kViewLeft + 500, kOneAndAHalf),
                    FirstDeviceOf(500, kOneAndAHalf));
  view.cross = {{500, 500}};
  const Screenshot shot = ShootView(session, window, kOneAndAHalf, view, 30);
  EXPECT_EQ(ViewMismatches(shot, window, kOneAndAHalf, view), 0);
}

// Scrolling by an odd number of logical pixels puts the view between two device pixels; the
// picture stays on whole device pixels, and picks and the navigator keep to picture pixels.
TEST(HighDensity, AtScaleOneAndAHalfPanningKeysAndTheNavigatorMoveByPicturePixels) {
  XSession session(AtDensity(kOneAndAHalf));
  const std::string form1 = session.WaitForWindow("Form1");
  const WindowGeometry window = session.Geometry(form1);
  ASSERT_TRUE(GenerateCubeAt(session, form1, kOneAndAHalf));
  const auto device = [](int logical) { return FirstDeviceOf(logical, kOneAndAHalf); };

  // A right drag of 30 device pixels, 20 logical ones, is no pan; 36 device pixels, 24 logical
  // ones, pans 10 picture pixels across and down.
  const int startX = device(mainwindow::kViewLeft + 300);
  const int startY = device(300);
  const std::string& id = form1;
  session.Run("xdotool mousemove --sync --window " + id + " " + std::to_string(startX) + " " +
              std::to_string(startY) + " mousedown 3 mousemove --sync --window " + id + " " +
              std::to_string(startX + 30) + " " + std::to_string(startY + 30) +
              " mousemove --sync --window " + id + " " + std::to_string(startX + 36) + " " +
              std::to_string(startY + 36) + " mouseup 3");
  ViewState view;
  view.originX = mainwindow::kViewLeft - 10;
  view.originY = -10;
  session.MoveMouse(form1, device(400), device(400));
  view.cross = {{400 - view.originX, 400 - view.originY}};
  Screenshot shot = ShootView(session, window, kOneAndAHalf, view, 10);
  EXPECT_EQ(ViewMismatches(shot, window, kOneAndAHalf, view), 0) << "after the pan";

  // A pick in the last visible column, then Right: the crosshair moves one pixel on, and the
  // view scrolls one pixel to keep it in sight, to an odd scroll position.
  TypeInto(session, form1, {device(mainwindow::kEndBox.x), device(mainwindow::kEndBox.y)}, "0");
  const int lastColumn = mainwindow::kClientWidth - 1;
  Pick(session, form1, device(lastColumn), device(100));
  session.Keys(form1, "Right");
  view.originX -= 1;
  view.cross = {{lastColumn + 1 - (mainwindow::kViewLeft - 10), 100 + 10}};
  shot = ShootView(session, window, kOneAndAHalf, view, 10);
  EXPECT_EQ(ViewMismatches(shot, window, kOneAndAHalf, view), 0) << "after the key";

  // A pick between two device pixels of the view's start: the second device pixel of a block.
  const int pickX = device(300) + 1;
  const int pickY = device(300) + 1;
  PickAndScan(session, form1, pickX, pickY, kOneAndAHalf);
  const std::pair<int, int> picked{LogicalAt(pickX, kOneAndAHalf) - view.originX,
                                   LogicalAt(pickY, kOneAndAHalf) - view.originY};
  view.white = {picked};
  session.MoveMouse(form1, device(600), device(600));
  view.cross = {{600 - view.originX, 600 - view.originY}};
  shot = ShootView(session, window, kOneAndAHalf, view, 30);
  EXPECT_EQ(ViewMismatches(shot, window, kOneAndAHalf, view), 0) << "after the pick";

  // Thumbnail pixel (100, 50) takes device pixels 150 and 151 across, 75 and 76 down; 151 and
  // 76 are at logical 100.67 and 50.67, which must not round up.
  ClickControl(session, form1, mainwindow::kNavigator, kOneAndAHalf);
  const std::string form3 = session.WaitForWindow("Form3");
  MoveBeside(session, form3, form1, 600);
  session.Click(form3, 151, 76);
  EXPECT_TRUE(WaitUntil([&] { return session.WindowTitle(form1) == "1000 + 500"; }, 10))
      << "title: " << session.WindowTitle(form1);
}

class MagnifiedDensityTest : public testing::TestWithParam<Density> {};

// Magnified, each picture pixel is a block of whole device pixels: at 200 %, 2 x scale of them
// across, 4 at scale 2 and 3 at 1.5, never a blend with its neighbours.
TEST_P(MagnifiedDensityTest, CtrlWheelGivesEachPicturePixelTheSameWholeDevicePixels) {
  const Density d = GetParam();
  XSession session(AtDensity(d));
  const std::string form1 = session.WaitForWindow("Form1");
  const WindowGeometry window = session.Geometry(form1);
  ASSERT_TRUE(GenerateCubeAt(session, form1, d));
  const auto device = [d](int logical) { return FirstDeviceOf(logical, d); };
  session.MoveMouse(form1, device(mainwindow::kViewLeft + 300), device(200));
  session.Run("xdotool keydown ctrl click 4 keyup ctrl");
  // A row below the crosshair's, across the blocks right of its column: runs of one colour,
  // each the next picture column's (blue grows to the right inside a tile).
  const int row = device(300);
  const int first = device(mainwindow::kViewLeft + 320);
  const int last = device(mainwindow::kViewLeft + 520);
  std::vector<int> runs;
  ExpectOnScreen(
      session,
      [&](const Screenshot& shot) {
        runs.clear();
        int previousBlue = -1;
        for (int dx = first; dx < last; ++dx) {
          const int blue = shot.At(window.x + dx, window.y + row).blue;
          if (blue == previousBlue) {
            ++runs.back();
          } else {
            ASSERT_TRUE(previousBlue < 0 || blue == previousBlue + 1) << "device column " << dx;
            runs.push_back(1);
            previousBlue = blue;
          }
        }
        // The first and last runs may be cut by the range.
        ASSERT_GT(runs.size(), 50u);
        for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
          ASSERT_EQ(runs[i] * d.den, 2 * d.num) << "run " << i;
        }
      },
      10);
}

INSTANTIATE_TEST_SUITE_P(Scales, MagnifiedDensityTest, testing::Values(kDouble, kOneAndAHalf),
                         [](const testing::TestParamInfo<Density>& scale) {
                           return scale.param.num == 2 ? std::string("Two")
                                                       : std::string("OneAndAHalf");
                         });
