#include "MainWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::uint32_t U32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 |
                                    bytes.at(at + 3) << 24);
}

}  // namespace

TEST(View, AHalfSizeViewSavesAsAHalfSizeBmp) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  ASSERT_TRUE(GenerateCube(session, form1));
  Click(session, form1, mainwindow::kZoom50);
  // Leave the crosshair drawn over the view: it must not reach the file.
  session.MoveMouse(form1, mainwindow::kViewLeft + 300, 200);
  Click(session, form1, mainwindow::kSave);

  const std::filesystem::path file = session.WorkDir() / "pal.bmp";
  constexpr std::uintmax_t kSize = 54 + 2048u * 2048u * 3u;
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(file); }, 20));
  ASSERT_EQ(std::filesystem::file_size(file), kSize);
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(U32(bytes, 18), 2048u);
  EXPECT_EQ(U32(bytes, 22), 2048u);
  EXPECT_EQ(bytes[28], 24);
  // Point sampling: picture pixel (x, y) of the half-size view is cube pixel (2x, 2y).
  for (int y = 0; y < 2048; y += 7) {
    for (int x = 0; x < 2048; x += 5) {
      const std::size_t at =
          54 + static_cast<std::size_t>(2047 - y) * 2048 * 3 + static_cast<std::size_t>(x) * 3;
      const Screenshot::Rgb saved{bytes[at + 2], bytes[at + 1], bytes[at]};
      ASSERT_EQ(saved, CubeAt(2 * x, 2 * y)) << "pixel " << x << "," << y;
    }
  }
}
