#include "BmpReader.h"
#include "MainWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <vector>

TEST(Scan, TypedTargetAndRangeWhitenTheirShadesInTheSavedPicture) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  ASSERT_TRUE(GenerateCube(session, form1));
  TypeInto(session, form1, mainwindow::kRedBox, "200");
  TypeInto(session, form1, mainwindow::kGreenBox, "100");
  TypeInto(session, form1, mainwindow::kBlueBox, "50");
  TypeInto(session, form1, mainwindow::kStartBox, "10");
  TypeInto(session, form1, mainwindow::kEndBox, "90");
  Click(session, form1, mainwindow::kScan);
  Click(session, form1, mainwindow::kSave);

  const std::filesystem::path file = session.WorkDir() / "pal.bmp";
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(file); }, 30));
  const std::vector<std::uint8_t> bytes = ReadFileBytes(file);
  ASSERT_EQ(bytes.size(), 50331702u);

  const std::set<std::uint32_t> shades = independent::Shades({200, 100, 50}, 10, 90);
  int whitened = 0;
  for (int y = 0; y < 4096; ++y) {
    for (int x = 0; x < 4096; ++x) {
      const Screenshot::Rgb cube = independent::CubeColourAt(x, y);
      const bool shade = shades.count(independent::Packed(cube)) != 0;
      const Screenshot::Rgb expected = shade ? Screenshot::Rgb{255, 255, 255} : cube;
      if (BmpPixel(bytes, x, y) != expected) {
        FAIL() << "pixel " << x << "," << y;
      }
      whitened += shade ? 1 : 0;
    }
  }
  EXPECT_EQ(whitened, static_cast<int>(shades.size()));
}
