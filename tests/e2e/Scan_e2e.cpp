#include "MainWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <tuple>
#include <vector>

namespace {

using Rgb = std::tuple<int, int, int>;

// The shades of (red, green, blue) toward white and black from start to end percent, from
// rounded percentages of each channel, computed here on their own terms.
std::set<Rgb> Shades(int red, int green, int blue, int start, int end) {
  const auto scaled = [](int value, int percent) { return (value * percent + 50) / 100; };
  std::set<Rgb> shades;
  for (int p = start; p <= end; ++p) {
    shades.insert(
        {red + scaled(255 - red, p), green + scaled(255 - green, p), blue + scaled(255 - blue, p)});
    shades.insert({red - scaled(red, p), green - scaled(green, p), blue - scaled(blue, p)});
  }
  return shades;
}

}  // namespace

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
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  ASSERT_EQ(bytes.size(), 50331702u);

  const std::set<Rgb> shades = Shades(200, 100, 50, 10, 90);
  int whitened = 0;
  for (int y = 0; y < 4096; ++y) {
    for (int x = 0; x < 4096; ++x) {
      const std::size_t at =
          54 + static_cast<std::size_t>(4095 - y) * 4096 * 3 + static_cast<std::size_t>(x) * 3;
      const Screenshot::Rgb cube = CubeAt(x, y);
      const bool shade = shades.count({cube.red, cube.green, cube.blue}) != 0;
      const Screenshot::Rgb expected = shade ? Screenshot::Rgb{255, 255, 255} : cube;
      const Screenshot::Rgb saved{bytes[at + 2], bytes[at + 1], bytes[at]};
      if (saved != expected) {
        FAIL() << "pixel " << x << "," << y;
      }
      whitened += shade ? 1 : 0;
    }
  }
  EXPECT_EQ(whitened, static_cast<int>(shades.size()));
}
