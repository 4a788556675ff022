#include "tests/e2e/MainWindow.h"
#include "tests/e2e/TypedScan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

TEST(Scan, TypedTargetAndRangeWhitenTheirShadesInTheSavedPicture) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  ASSERT_TRUE(GenerateCube(session, form1));
  const std::vector<std::uint8_t> bytes = ScanTypedShadesAndSave(session, form1);
  ASSERT_EQ(bytes.size(), 50331702u);
  // The cube holds every colour once, so every shade is whitened exactly once.
  EXPECT_EQ(TypedScanWhitened(bytes, 4096, 4096, independent::CubeColourAt),
            static_cast<int>(independent::Shades(kTypedTarget, kTypedStart, kTypedEnd).size()));
}
