#include "engine/ContrastMap.h"

#include "engine/ContrastRatio.h"
#include "engine/CubeGenerator.h"
#include "tests/support/BufferRaster.h"
#include "tests/support/ColourValuePrinter.h"
#include "tests/support/IndependentColourMaths.h"
#include "tests/support/ProgressLog.h"
#include "tests/support/TestRasters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

ColourValue Rgb(int red, int green, int blue) {
  return ColourValue::FromChannels(red, green, blue);
}

ColourValue ColourOf(const BufferRaster& raster, int x, int y) {
  const std::uint8_t* pixel = PixelOf(raster, x, y);
  return Rgb(pixel[2], pixel[1], pixel[0]);
}

ColourValue CubeColour(int x, int y) {
  const independent::Rgb c = independent::CubeColourAt(x, y);
  return Rgb(c.red, c.green, c.blue);
}

independent::CubePosition CubePositionOf(ColourValue colour) {
  return independent::CubePositionOf({colour.Red(), colour.Green(), colour.Blue()});
}

BufferRaster MappedByReference(const BufferRaster& picture, ColourValue background,
                               double leastRatio) {
  BufferRaster mapped = picture;
  MapContrastReference(mapped, background, leastRatio, [](std::int32_t) {});
  return mapped;
}

// A least ratio: a plain number, or exactly the ratio of `landsOn` to the background moved by
// `ulps` steps of the next double (so that the limit falls on a colour of the cube, or just
// past it either way).
struct CubeMapCase {
  std::string what;
  ColourValue background;
  double least;
  std::optional<ColourValue> landsOn;
  int ulps = 0;
};

void PrintTo(const CubeMapCase& c, std::ostream* out) {
  *out << c.what;
}

double LeastRatioOf(const CubeMapCase& c) {
  if (!c.landsOn) {
    return c.least;
  }
  double least = ContrastRatio(*c.landsOn, c.background);
  for (int step = 0; step < std::abs(c.ulps); ++step) {
    least = std::nextafter(least, c.ulps > 0 ? 30.0 : 0.0);
  }
  return least;
}

class MapOfTheCube : public testing::TestWithParam<CubeMapCase> {};

TEST_P(MapOfTheCube, IsTheReferencesToTheBit) {
  const CubeMapCase& c = GetParam();
  const double least = LeastRatioOf(c);
  BufferRaster shipped = GeneratedCube();
  ProgressLog progress;
  MapContrast(shipped, c.background, least, progress.Callback());
  const BufferRaster reference = MappedByReference(GeneratedCube(), c.background, least);

  EXPECT_EQ(FirstDifference(shipped, reference), "");
  EXPECT_EQ(progress.Counts(), CountsPerRow(kCubeSide, kCubeSide));
  EXPECT_FALSE(progress.OffCaller());
  if (c.landsOn) {
    // The colour the limit lands on is kept; one step above its ratio, it is not.
    const independent::CubePosition at = CubePositionOf(*c.landsOn);
    EXPECT_EQ(ColourOf(shipped, at.x, at.y), c.ulps <= 0 ? *c.landsOn : c.background);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, MapOfTheCube,
    testing::ValuesIn(std::vector<CubeMapCase>{
        {"AA on white", clWhite, 4.5, {}},
        {"AAA on black", clBlack, 7.0, {}},
        {"AA large on mid grey", Rgb(0x77, 0x77, 0x77), 3.0, {}},
        {"AA on red", Rgb(255, 0, 0), 4.5, {}},
        {"1: nothing is below", Rgb(12, 200, 99), 1.0, {}},
        {"just above 1: the background's own luminance only",
         Rgb(12, 200, 99),
         std::nextafter(1.0, 2.0),
         {}},
        {"21 on white", clWhite, 21.0, {}},
        {"21 on a grey: everything", Rgb(0x80, 0x80, 0x80), 21.0, {}},
        {"on the ratio of #767676 to white", clWhite, 0, Rgb(0x76, 0x76, 0x76), 0},
        {"a step above the ratio of #767676 to white", clWhite, 0, Rgb(0x76, 0x76, 0x76), 1},
        {"a step below the ratio of #767676 to white", clWhite, 0, Rgb(0x76, 0x76, 0x76), -1},
        {"on the ratio of a darker colour to a mid colour", Rgb(90, 140, 200), 0, Rgb(10, 30, 60),
         0},
        {"a step above it", Rgb(90, 140, 200), 0, Rgb(10, 30, 60), 1},
        {"on the ratio of a lighter colour to a mid colour", Rgb(90, 140, 200), 0,
         Rgb(250, 240, 100), 0},
        {"a step above it", Rgb(90, 140, 200), 0, Rgb(250, 240, 100), 1},
        {"on the ratio of black to a dark background", Rgb(20, 20, 20), 0, clBlack, 0},
        {"a step above it", Rgb(20, 20, 20), 0, clBlack, 1},
        {"on the ratio of white to a light background", Rgb(230, 230, 230), 0, clWhite, 0},
        {"a step above it", Rgb(230, 230, 230), 0, clWhite, 1},
    }));

// Colours whose ratios to white are known: what the map keeps and what it paints.
TEST(MapContrast, KeepsExactlyTheColoursReadableOnTheBackground) {
  const std::vector<ColourValue> colours = {
      clBlack,                // 21
      Rgb(0x76, 0x76, 0x76),  // 4.54
      Rgb(0x77, 0x77, 0x77),  // 4.48
      Rgb(0, 137, 70),        // 4.49996, shown as 4.50
      Rgb(0, 0, 255),         // 8.59
      Rgb(255, 0, 0),         // 4.00
      clWhite,                // 1
  };
  const std::vector<bool> kept = {true, true, false, false, true, false, false};
  const ColourValue background = Rgb(255, 255, 255);
  BufferRaster picture(static_cast<int>(colours.size()), 2);
  for (int y = 0; y < picture.Height(); ++y) {
    for (std::size_t x = 0; x < colours.size(); ++x) {
      Paint(picture, static_cast<int>(x), y, colours[x]);
    }
  }
  MapContrast(picture, background, 4.5, [](std::int32_t) {});
  for (int y = 0; y < picture.Height(); ++y) {
    for (std::size_t x = 0; x < colours.size(); ++x) {
      EXPECT_EQ(ColourOf(picture, static_cast<int>(x), y), kept[x] ? colours[x] : background)
          << "pixel (" << x << ", " << y << ")";
    }
  }
}

TEST(MapContrast, PaintsTheBackgroundWithoutItsTopByte) {
  BufferRaster picture(3, 1);
  MapContrast(picture, ColourValue(0x80336699u), 21.0, [](std::int32_t) {});
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(ColourOf(picture, x, 0), Rgb(0x99, 0x66, 0x33));
  }
}

TEST(MapContrast, KeepsTheRowsReportedBeforeTheProgressCallbackThrew) {
  BufferRaster mapped = GeneratedCube();
  const auto stopAfterRow199 = [](std::int32_t count) {
    if (count == kCubeSide * 200) {
      throw std::runtime_error("cancelled");
    }
  };
  EXPECT_THROW(MapContrast(mapped, clWhite, 4.5, stopAfterRow199), std::runtime_error);
  const BufferRaster expected = MappedByReference(GeneratedCube(), clWhite, 4.5);
  const std::ptrdiff_t rowBytes = 3 * std::ptrdiff_t{kCubeSide};
  for (int y = 0; y < 200; ++y) {
    ASSERT_TRUE(std::equal(mapped.ScanLine(y), mapped.ScanLine(y) + rowBytes, expected.ScanLine(y)))
        << "row " << y;
  }
  EXPECT_NE(ColourOf(expected, 0, 199), CubeColour(0, 199)) << "the rows checked hold no change";
}

struct PictureCase {
  int width;
  int height;
  ColourValue background;
  double least;
};

void PrintTo(const PictureCase& c, std::ostream* out) {
  *out << c.width << " x " << c.height << " on ";
  PrintTo(c.background, out);
  *out << ", least " << c.least;
}

class MapOfAPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(MapOfAPicture, IsTheReferencesPaddingAndAll) {
  const PictureCase& c = GetParam();
  BufferRaster picture(c.width, c.height);
  FillRandomly(picture, static_cast<std::uint32_t>(c.width * 1000 + c.height));
  BufferRaster shipped = picture;
  ProgressLog shippedProgress;
  MapContrast(shipped, c.background, c.least, shippedProgress.Callback());
  BufferRaster reference = picture;
  ProgressLog referenceProgress;
  MapContrastReference(reference, c.background, c.least, referenceProgress.Callback());

  EXPECT_EQ(shipped.Bytes(), reference.Bytes()) << FirstDifference(shipped, reference);
  const std::vector<std::int32_t> counts = CountsPerRow(c.width, c.height);
  EXPECT_EQ(shippedProgress.Counts(), counts);
  EXPECT_EQ(referenceProgress.Counts(), counts);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, MapOfAPicture,
    testing::Values(PictureCase{1, 1, clWhite, 4.5}, PictureCase{2, 3, clBlack, 7.0},
                    PictureCase{5, 7, Rgb(0x77, 0x77, 0x77), 3.0},
                    PictureCase{37, 23, Rgb(200, 100, 50), 2.5},
                    PictureCase{64, 1, Rgb(0, 0, 255), 4.5}, PictureCase{1, 64, clWhite, 21.0},
                    PictureCase{9, 9, Rgb(12, 200, 99), 1.0},
                    PictureCase{2047, 1100, Rgb(90, 140, 200), 3.5},
                    PictureCase{0, 5, clWhite, 4.5}, PictureCase{5, 0, clWhite, 4.5},
                    PictureCase{0, 0, clWhite, 4.5}));

}  // namespace
