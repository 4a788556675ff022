#include "tests/e2e/MainWindow.h"

#include "engine/ConfusableScan.h"
#include "engine/OkLab.h"
#include "engine/SimulatedView.h"
#include "tests/support/BufferRaster.h"
#include "tests/support/TestRasters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The colour-vision views in the real program: what the screen shows through a deutan view,
// and the two changes that work with it, saved and checked against the engine.

namespace {

constexpr VisionView kDeutan{VisionType::Deutan, 10};

ColourValue ColourOf(const independent::Rgb& rgb) {
  return ColourValue::FromChannels(static_cast<std::uint8_t>(rgb.red),
                                   static_cast<std::uint8_t>(rgb.green),
                                   static_cast<std::uint8_t>(rgb.blue));
}

// Picture pixel (x, y) of a raster of the engine.
ColourValue RasterPixel(BufferRaster& raster, int x, int y) {
  const std::uint8_t* pixel = raster.ScanLine(y) + 3 * x;
  return ColourValue::FromChannels(pixel[2], pixel[1], pixel[0]);
}

// Every pixel of a saved 4096 x 4096 picture that differs from `expected`, up to a few.
std::vector<std::pair<int, int>> Differences(const std::vector<std::uint8_t>& bytes,
                                             BufferRaster& expected) {
  std::vector<std::pair<int, int>> differ;
  for (int y = 0; y < expected.Height() && differ.size() < 10; ++y) {
    for (int x = 0; x < expected.Width(); ++x) {
      if (ColourOf(BmpPixel(bytes, x, y)) != RasterPixel(expected, x, y)) {
        differ.emplace_back(x, y);
      }
    }
  }
  return differ;
}

// Waits for the main window's title.
bool WaitForTitle(XSession& session, const std::string& window, const std::string& title) {
  return WaitUntil([&] { return session.WindowTitle(window) == title; }, 30);
}

TEST(VisionViews, ADeutanViewOfTheCubeShowsOnScreenAndBakesIntoTheSavedPicture) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  ASSERT_TRUE(GenerateCube(session, form1));
  session.Keys(form1, "alt+3");
  ASSERT_TRUE(WaitForTitle(session, form1, "Form1 [deutan 100%]"));
  const WindowGeometry at = session.Geometry(form1);
  // Away from the pointer, left on "Set BitMap", and from the colour-info window.
  const std::vector<std::pair<int, int>> places = {{0, 0},     {255, 0},   {37, 400},
                                                   {300, 123}, {511, 600}, {400, 255}};
  ExpectOnScreen(
      session,
      [&](const Screenshot& shot) {
        for (const auto& [x, y] : places) {
          const ColourValue cube = ColourOf(independent::CubeColourAt(x, y));
          EXPECT_EQ(ColourOf(shot.At(at.x + mainwindow::kViewLeft + x, at.y + y)),
                    SimulatedColour(cube, kDeutan))
              << x << ", " << y;
        }
      },
      20);

  session.Keys(form1, "ctrl+shift+d");
  // Baked, the view is normal vision again.
  ASSERT_TRUE(WaitForTitle(session, form1, "Form1"));
  const std::vector<std::uint8_t> bytes = SavePalBmp(session, form1);
  ASSERT_EQ(bytes.size(), 50331702u);
  BufferRaster expected = GeneratedCube();
  SimulateView(expected, expected, kDeutan, [](std::int32_t /*done*/) {});
  EXPECT_EQ(Differences(bytes, expected), (std::vector<std::pair<int, int>>{}));
}

TEST(VisionViews, TheConfusableScanOfTheCubeIsSavedAsTheEngineScansIt) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  ASSERT_TRUE(GenerateCube(session, form1));
  // Picks the cube's colour at view pixel (100, 100).
  session.Click(form1, mainwindow::kViewLeft + 100, 100);
  session.Keys(form1, "alt+3");
  ASSERT_TRUE(WaitForTitle(session, form1, "Form1 [deutan 100%]"));
  session.Keys(form1, "ctrl+shift+f");
  const std::string box = session.WaitForWindow("Confusable colours");
  // The box opens with 0.03.
  session.Keys(box, "Return");
  const std::vector<std::uint8_t> bytes = SavePalBmp(session, form1);
  ASSERT_EQ(bytes.size(), 50331702u);

  const ColourValue pick = ColourOf(independent::CubeColourAt(100, 100));
  const Confusable confusable{kDeutan, pick, 0.03};
  BufferRaster expected = GeneratedCube();
  ScanConfusableReference(expected, confusable, [](std::int32_t /*done*/) {});
  // A pixel whose distance is the limit to within rounding may go either way.
  const OkLab seenPick = OkLabOf(SimulatedColour(pick, kDeutan));
  int otherwise = 0;
  for (const auto& [x, y] : Differences(bytes, expected)) {
    const double distance = DeltaEOk(
        OkLabOf(SimulatedColour(ColourOf(independent::CubeColourAt(x, y)), kDeutan)), seenPick);
    otherwise += std::abs(distance - confusable.distance) <= 1e-9 ? 0 : 1;
  }
  EXPECT_EQ(otherwise, 0);
  EXPECT_EQ(ColourOf(BmpPixel(bytes, 100, 100)), ColourValue::FromChannels(255, 255, 255));
}

}  // namespace
