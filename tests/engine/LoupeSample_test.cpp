#include "engine/LoupeSample.h"

#include "tests/support/BufferRaster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace {

// A 6 x 4 screen whose channels tell where a pixel is: red 10x + 3y, green 50y plus 1 on odd
// columns, blue 255 - 10x.
BufferRaster PatternScreen() {
  BufferRaster screen(6, 4);
  for (int y = 0; y < screen.Height(); ++y) {
    std::uint8_t* row = screen.ScanLine(y);
    for (int x = 0; x < screen.Width(); ++x) {
      row[3 * x + 2] = static_cast<std::uint8_t>(10 * x + 3 * y);
      row[3 * x + 1] = static_cast<std::uint8_t>(50 * y + x % 2);
      row[3 * x] = static_cast<std::uint8_t>(255 - 10 * x);
    }
  }
  return screen;
}

struct SampleCase {
  TScreenPoint at;
  int sampleSize;
  int red;
  int green;
  int blue;
};

void PrintTo(const SampleCase& c, std::ostream* out) {
  *out << c.sampleSize << "x" << c.sampleSize << " at " << c.at.x << "," << c.at.y << " should be "
       << c.red << "," << c.green << "," << c.blue;
}

class SampleAverages : public testing::TestWithParam<SampleCase> {};

TEST_P(SampleAverages, AreTheRoundedMeansOfTheSquaresPixelsOnTheScreen) {
  const SampleCase& c = GetParam();
  BufferRaster screen = PatternScreen();
  EXPECT_EQ(SampleAverage(screen, c.at, c.sampleSize),
            ColourValue::FromChannels(c.red, c.green, c.blue));
}

// Worked by hand from the pattern. At the edges only the pixels on the screen count: 6.5 and
// 46.5 round up to 7 and 47, 25.5 to 26, 50.4 down to 50 and 50.67 up to 51.
INSTANTIATE_TEST_SUITE_P(Pattern, SampleAverages,
                         testing::ValuesIn(std::vector<SampleCase>{
                             {{2, 1}, 1, 23, 50, 235},
                             {{5, 3}, 1, 59, 151, 205},
                             {{2, 1}, 3, 23, 51, 235},
                             {{0, 0}, 3, 7, 26, 250},
                             {{5, 0}, 3, 47, 26, 210},
                             {{5, 3}, 5, 46, 101, 215},
                             {{2, 0}, 5, 23, 50, 235},
                         }));

TEST(SampleAverage, OfASolidScreenIsItsColourAtEveryPointAndSize) {
  BufferRaster screen(4, 3);
  for (int y = 0; y < screen.Height(); ++y) {
    std::uint8_t* row = screen.ScanLine(y);
    for (int x = 0; x < screen.Width(); ++x) {
      row[3 * x] = 255;
      row[3 * x + 1] = 254;
      row[3 * x + 2] = 253;
    }
  }
  for (const int size : {1, 3, 5}) {
    for (int y = 0; y < screen.Height(); ++y) {
      for (int x = 0; x < screen.Width(); ++x) {
        EXPECT_EQ(SampleAverage(screen, {x, y}, size), ColourValue::FromChannels(253, 254, 255))
            << size << "x" << size << " at " << x << "," << y;
      }
    }
  }
}

TEST(SampleAverage, OnAOnePixelScreenIsThatPixel) {
  BufferRaster screen(1, 1);
  screen.ScanLine(0)[2] = 9;
  EXPECT_EQ(SampleAverage(screen, {0, 0}, 5), ColourValue::FromChannels(9, 0, 0));
}

struct CellCase {
  int column;
  int row;
  TScreenPoint pixel;
};

void PrintTo(const CellCase& c, std::ostream* out) {
  *out << "cell " << c.column << "," << c.row << " should show " << c.pixel.x << "," << c.pixel.y;
}

class LoupeCells : public testing::TestWithParam<CellCase> {};

TEST_P(LoupeCells, ShowThePixelsAroundThePointer) {
  const CellCase& c = GetParam();
  const TScreenPoint shown = LoupeCellPixel({20, 30}, c.column, c.row);
  EXPECT_EQ(shown.x, c.pixel.x);
  EXPECT_EQ(shown.y, c.pixel.y);
}

INSTANTIATE_TEST_SUITE_P(PointerAt20And30, LoupeCells,
                         testing::ValuesIn(std::vector<CellCase>{
                             {7, 7, {20, 30}},
                             {0, 0, {13, 23}},
                             {14, 14, {27, 37}},
                             {0, 14, {13, 37}},
                             {8, 6, {21, 29}},
                         }));

TEST(LoupeCellPixel, NearAnEdgeLiesOffTheScreen) {
  EXPECT_FALSE(OnScreen(LoupeCellPixel({0, 0}, 6, 7), 10, 8));
  EXPECT_TRUE(OnScreen(LoupeCellPixel({0, 0}, 7, 7), 10, 8));
  EXPECT_FALSE(OnScreen(LoupeCellPixel({9, 7}, 8, 7), 10, 8));
  EXPECT_FALSE(OnScreen(LoupeCellPixel({9, 7}, 7, 8), 10, 8));
  EXPECT_TRUE(OnScreen(LoupeCellPixel({9, 7}, 7, 7), 10, 8));
}

struct MoveCase {
  TScreenPoint from;
  int dx;
  int dy;
  TScreenPoint to;
};

void PrintTo(const MoveCase& c, std::ostream* out) {
  *out << c.from.x << "," << c.from.y << " by " << c.dx << "," << c.dy << " should reach " << c.to.x
       << "," << c.to.y;
}

class PointerMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(PointerMoves, StayOnTheScreen) {
  const MoveCase& c = GetParam();
  const TScreenPoint to = MoveOnScreen(c.from, c.dx, c.dy, 10, 8);
  EXPECT_EQ(to.x, c.to.x);
  EXPECT_EQ(to.y, c.to.y);
}

INSTANTIATE_TEST_SUITE_P(OnATenByEightScreen, PointerMoves,
                         testing::ValuesIn(std::vector<MoveCase>{
                             {{5, 5}, 1, 0, {6, 5}},
                             {{5, 5}, 0, -1, {5, 4}},
                             {{5, 5}, 10, 0, {9, 5}},
                             {{5, 5}, -10, 0, {0, 5}},
                             {{5, 5}, 0, 10, {5, 7}},
                             {{5, 5}, 0, -10, {5, 0}},
                             {{0, 0}, -1, -1, {0, 0}},
                             {{9, 7}, 1, 1, {9, 7}},
                         }));

}  // namespace
