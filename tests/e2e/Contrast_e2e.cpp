#include "engine/ContrastMap.h"
#include "engine/CubeGenerator.h"
#include "tests/e2e/MainWindow.h"
#include "tests/support/BufferRaster.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

void IgnoreProgress(std::int32_t /*count*/) {}

// View pixel (300, 200) of the cube: #01C82C, a light green.
constexpr int kBackgroundX = 300;
constexpr int kBackgroundY = 200;

}  // namespace

// The picture saved after a Shift+click and Ctrl+K is the contrast map of the cube on the
// Shift+clicked colour, every pixel of it.
TEST(Contrast, AShiftClickThenCtrlKSavesTheCubesContrastMapOnThatColour) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  ASSERT_TRUE(GenerateCube(session, form1));

  session.Run("xdotool mousemove --sync --window " + form1 + " " +
              std::to_string(mainwindow::kViewLeft + kBackgroundX) + " " +
              std::to_string(kBackgroundY) + " keydown shift click 1 keyup shift");
  ASSERT_NO_THROW(session.WaitForWindow("Form2", 10));
  session.Keys(form1, "ctrl+k");
  ASSERT_NO_THROW(session.WaitForWindow("Contrast map", 10));
  // The ratio typed over whatever is in the box: a key held a moment too long under load
  // repeats into it.
  session.Run("xdotool key ctrl+a");
  session.Type("4.5");
  session.Run("xdotool key Return");
  const std::vector<std::uint8_t> bytes = SavePalBmp(session, form1);
  ASSERT_EQ(bytes.size(), 54u + 4096u * 4096u * 3u);

  const independent::Rgb background = independent::CubeColourAt(kBackgroundX, kBackgroundY);
  BufferRaster expected(4096, 4096);
  GenerateCubeReference(expected, IgnoreProgress);
  MapContrastReference(expected,
                       ColourValue::FromChannels(static_cast<std::uint8_t>(background.red),
                                                 static_cast<std::uint8_t>(background.green),
                                                 static_cast<std::uint8_t>(background.blue)),
                       4.5, IgnoreProgress);
  // The file's rows run bottom first, each as the raster's: blue, green, red, no padding.
  constexpr std::size_t kRowBytes = 4096 * 3;
  int differentRows = 0;
  for (int y = 0; y < 4096; ++y) {
    const std::uint8_t* saved = bytes.data() + 54 + static_cast<std::size_t>(4095 - y) * kRowBytes;
    differentRows += std::memcmp(saved, expected.ScanLine(y), kRowBytes) != 0 ? 1 : 0;
  }
  EXPECT_EQ(differentRows, 0);
  // The map both kept and replaced colours, so the file is neither the cube nor one colour.
  EXPECT_EQ(BmpPixel(bytes, 0, 0), (independent::Rgb{0, 0, 0}));
  EXPECT_EQ(BmpPixel(bytes, kBackgroundX + 1, kBackgroundY), background);
}
