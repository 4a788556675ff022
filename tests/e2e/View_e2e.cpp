#include "tests/e2e/MainWindow.h"
#include "tests/support/BmpReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(View, AHalfSizeViewSavesAsAHalfSizeBmp) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  ASSERT_TRUE(GenerateCube(session, form1));
  Click(session, form1, mainwindow::kZoom50);
  // Leave the crosshair drawn over the view: it must not reach the file.
  session.MoveMouse(form1, mainwindow::kViewLeft + 300, 200);

  const std::vector<std::uint8_t> bytes = SavePalBmp(session, form1);
  ASSERT_EQ(bytes.size(), 54 + 2048u * 2048u * 3u);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(LittleEndian32(bytes, 18), 2048u);
  EXPECT_EQ(LittleEndian32(bytes, 22), 2048u);
  EXPECT_EQ(bytes[28], 24);
  // Point sampling: picture pixel (x, y) of the half-size view is cube pixel (2x, 2y).
  for (int y = 0; y < 2048; y += 7) {
    for (int x = 0; x < 2048; x += 5) {
      ASSERT_EQ(BmpPixel(bytes, x, y), independent::CubeColourAt(2 * x, 2 * y))
          << "pixel " << x << "," << y;
    }
  }
}
