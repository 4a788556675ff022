#include "engine/KMeansPalette.h"

#include "engine/OkLab.h"
#include "engine/SrgbTransfer.h"
#include "tests/engine/CpuAffinity.h"
#include "tests/support/BufferRaster.h"
#include "tests/support/ColourValuePrinter.h"
#include "tests/support/TestRasters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Painter = std::function<ColourValue(int x, int y)>;

BufferRaster Painted(int width, int height, const Painter& paint) {
  BufferRaster picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const ColourValue colour = paint(x, y);
      std::uint8_t* pixel = PixelOf(picture, x, y);
      pixel[0] = colour.Blue();
      pixel[1] = colour.Green();
      pixel[2] = colour.Red();
    }
  }
  return picture;
}

ColourValue ColourAt(const BufferRaster& picture, int x, int y) {
  const std::uint8_t* pixel = PixelOf(picture, x, y);
  return ColourValue::FromChannels(pixel[2], pixel[1], pixel[0]);
}

// Where a pixel stands for the clustering: the OKLab of the mean colour of the pixels of its
// cell (the top 5 bits of each channel), worked out here on its own.
std::vector<OkLab> PixelsAtTheirCellMeans(const BufferRaster& picture) {
  std::map<int, std::array<double, 4>> sums;
  const auto cellOf = [](ColourValue colour) {
    return colour.Red() / 8 * 1024 + colour.Green() / 8 * 32 + colour.Blue() / 8;
  };
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const ColourValue colour = ColourAt(picture, x, y);
      std::array<double, 4>& sum = sums[cellOf(colour)];
      sum[0] += colour.Red();
      sum[1] += colour.Green();
      sum[2] += colour.Blue();
      sum[3] += 1;
    }
  }
  std::vector<OkLab> labs;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const std::array<double, 4>& sum = sums[cellOf(ColourAt(picture, x, y))];
      labs.push_back(OkLabFromLinearSrgb({ExtendedLinearFromSrgb(sum[0] / sum[3] / 255),
                                          ExtendedLinearFromSrgb(sum[1] / sum[3] / 255),
                                          ExtendedLinearFromSrgb(sum[2] / sum[3] / 255)}));
    }
  }
  return labs;
}

// The palette's claims checked from the picture and the palette colours alone: each pixel
// drawn with the palette colour nearest its cell's mean gives the shares and the mean deltaE
// OK; and that mean is close to the one of the pixels' own colours.
void ExpectConsistent(const BufferRaster& picture, const PicturePalette& palette) {
  ASSERT_FALSE(palette.colours.empty());
  std::vector<double> pixels(palette.colours.size());
  double distance = 0;
  double ownDistance = 0;
  std::set<std::uint32_t> distinct;
  const std::vector<OkLab> labs = PixelsAtTheirCellMeans(picture);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const ColourValue colour = ColourAt(picture, x, y);
      distinct.insert(colour.Raw());
      const OkLab& lab = labs[static_cast<std::size_t>(y * picture.Width() + x)];
      std::size_t nearest = 0;
      for (std::size_t i = 1; i < palette.colours.size(); ++i) {
        if (DeltaEOk(lab, OkLabOf(palette.colours[i].colour)) <
            DeltaEOk(lab, OkLabOf(palette.colours[nearest].colour))) {
          nearest = i;
        }
      }
      pixels[nearest] += 1;
      distance += DeltaEOk(lab, OkLabOf(palette.colours[nearest].colour));
      ownDistance += DeltaEOk(OkLabOf(colour), OkLabOf(palette.colours[nearest].colour));
    }
  }
  const double total = static_cast<double>(picture.Width()) * picture.Height();
  double shares = 0;
  for (std::size_t i = 0; i < palette.colours.size(); ++i) {
    EXPECT_DOUBLE_EQ(palette.colours[i].share, pixels[i] / total) << "colour " << i;
    shares += palette.colours[i].share;
    if (i > 0) {
      EXPECT_GE(palette.colours[i - 1].share, palette.colours[i].share) << "colour " << i;
    }
  }
  EXPECT_NEAR(shares, 1.0, 1e-12);
  EXPECT_NEAR(palette.meanDeltaEOk, distance / total, 1e-12);
  // A cell spans 8 steps of each channel: a hundredth of deltaE OK at the most.
  EXPECT_NEAR(palette.meanDeltaEOk, ownDistance / total, 0.01);
  EXPECT_EQ(palette.distinctColours, static_cast<std::int64_t>(distinct.size()));
}

void ExpectSameClusters(const PicturePalette& fast, const PicturePalette& reference) {
  ASSERT_EQ(fast.colours.size(), reference.colours.size());
  for (std::size_t i = 0; i < fast.colours.size(); ++i) {
    EXPECT_EQ(fast.colours[i].colour, reference.colours[i].colour) << "colour " << i;
    EXPECT_EQ(fast.colours[i].share, reference.colours[i].share) << "colour " << i;
  }
  EXPECT_NEAR(fast.meanDeltaEOk, reference.meanDeltaEOk, 1e-12);
  EXPECT_EQ(fast.distinctColours, reference.distinctColours);
}

struct PictureCase {
  const char* what;
  int width;
  int height;
  Painter paint;
  int colourCount;
};

void PrintTo(const PictureCase& c, std::ostream* out) {
  *out << c.what << ", " << c.colourCount << " colours";
}

// Noise from a fixed seed, so that a case is the same picture every run.
std::uint32_t Noise(int x, int y) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ h >> 15;
}

ColourValue RandomColour(int x, int y) {
  return ColourValue(Noise(x, y) & 0xFFFFFFu);
}

// Four soft blobs of colour on a grey ground.
ColourValue Blobs(int x, int y) {
  const int blob = (x / 16) % 2 + 2 * ((y / 16) % 2);
  const int jitter = static_cast<int>(Noise(x, y) % 21) - 10;
  const int base[4][3] = {{200, 40, 40}, {40, 160, 60}, {30, 60, 200}, {128, 128, 128}};
  return ColourValue::FromChannels(base[blob][0] + jitter, base[blob][1] + jitter / 2,
                                   base[blob][2] - jitter);
}

// A gradient like a sky over a field, with grain.
ColourValue Landscape(int x, int y) {
  const int grain = static_cast<int>(Noise(x, y) % 9) - 4;
  if (y < 20) {
    return ColourValue::FromChannels(90 + 3 * y + grain, 150 + 2 * y + grain, 235 - x / 4);
  }
  return ColourValue::FromChannels(60 + x / 3 + grain, 120 + grain, 30 + (y - 20) + grain);
}

class KMeansOnSmallPictures : public testing::TestWithParam<PictureCase> {};

TEST_P(KMeansOnSmallPictures, FindsTheReferencesClusters) {
  const PictureCase& c = GetParam();
  BufferRaster picture = Painted(c.width, c.height, c.paint);
  const PicturePalette fast = KMeansPalette(picture, c.colourCount);
  const PicturePalette reference = KMeansPaletteReference(picture, c.colourCount);
  ExpectSameClusters(fast, reference);
  ExpectConsistent(picture, fast);
  EXPECT_LE(fast.colours.size(), static_cast<std::size_t>(c.colourCount));
}

INSTANTIATE_TEST_SUITE_P(Pictures, KMeansOnSmallPictures,
                         testing::Values(PictureCase{"random colours", 40, 30, RandomColour, 2},
                                         PictureCase{"random colours", 40, 30, RandomColour, 7},
                                         PictureCase{"random colours", 40, 30, RandomColour, 32},
                                         PictureCase{"blobs", 64, 64, Blobs, 4},
                                         PictureCase{"blobs", 64, 64, Blobs, 9},
                                         PictureCase{"landscape", 90, 50, Landscape, 3},
                                         PictureCase{"landscape", 90, 50, Landscape, 16},
                                         PictureCase{"one row", 200, 1, RandomColour, 5},
                                         PictureCase{"one column", 1, 150, Landscape, 8}));

TEST(KMeansPalette, GivesAPictureOfFewColoursItsOwnColours) {
  const ColourValue teal = ColourValue::FromChannels(0, 128, 128);
  const ColourValue orange = ColourValue::FromChannels(255, 140, 0);
  const ColourValue ivory = ColourValue::FromChannels(255, 255, 240);
  BufferRaster picture =
      Painted(10, 10, [&](int x, int y) { return y < 5 ? teal : (x < 8 ? orange : ivory); });
  for (const int colourCount : {3, 8}) {
    const PicturePalette palette = KMeansPalette(picture, colourCount);
    ASSERT_EQ(palette.colours.size(), 3u);
    EXPECT_EQ(palette.colours[0].colour, teal);
    EXPECT_DOUBLE_EQ(palette.colours[0].share, 0.5);
    EXPECT_EQ(palette.colours[1].colour, orange);
    EXPECT_DOUBLE_EQ(palette.colours[1].share, 0.4);
    EXPECT_EQ(palette.colours[2].colour, ivory);
    EXPECT_DOUBLE_EQ(palette.colours[2].share, 0.1);
    EXPECT_EQ(palette.meanDeltaEOk, 0);
    EXPECT_EQ(palette.distinctColours, 3);
  }
}

// Two reds and two blues in equal parts: two colours, one from each pair.
TEST(KMeansPalette, SeparatesObviousClusters) {
  const ColourValue colours[4] = {
      ColourValue::FromChannels(250, 0, 0), ColourValue::FromChannels(230, 20, 10),
      ColourValue::FromChannels(0, 0, 250), ColourValue::FromChannels(10, 20, 230)};
  BufferRaster picture = Painted(8, 8, [&](int x, int y) { return colours[(x + y) % 4]; });
  const PicturePalette palette = KMeansPalette(picture, 2);
  ASSERT_EQ(palette.colours.size(), 2u);
  EXPECT_DOUBLE_EQ(palette.colours[0].share, 0.5);
  const ColourValue red = palette.colours[0].colour.Red() > palette.colours[1].colour.Red()
                              ? palette.colours[0].colour
                              : palette.colours[1].colour;
  const ColourValue blue =
      red == palette.colours[0].colour ? palette.colours[1].colour : palette.colours[0].colour;
  EXPECT_GE(red.Red(), 230);
  EXPECT_LE(red.Blue(), 10);
  EXPECT_GE(blue.Blue(), 230);
  EXPECT_LE(blue.Red(), 10);
  ExpectConsistent(picture, palette);
}

// Large enough to be shared among threads: the same palette every run, and the reference's.
TEST(KMeansPalette, IsTheSameEveryTimeAndAgreesWithTheReferenceOnALargePicture) {
  BufferRaster picture = Painted(1024, 1024, [](int x, int y) {
    return ColourValue::FromChannels(x / 4 + static_cast<int>(Noise(x, y) % 17) - 8,
                                     y / 4 + static_cast<int>(Noise(y, x) % 17) - 8,
                                     (x + y) / 8 + static_cast<int>(Noise(x + 1, y) % 17) - 8);
  });
  const PicturePalette first = KMeansPalette(picture, 8);
  for (int run = 0; run < 3; ++run) {
    const PicturePalette again = KMeansPalette(picture, 8);
    ASSERT_EQ(again.colours.size(), first.colours.size());
    for (std::size_t i = 0; i < first.colours.size(); ++i) {
      EXPECT_EQ(again.colours[i].colour, first.colours[i].colour);
      EXPECT_EQ(again.colours[i].share, first.colours[i].share);
    }
    EXPECT_EQ(again.meanDeltaEOk, first.meanDeltaEOk);
  }
  EXPECT_EQ(first.colours.size(), 8u);
  ExpectSameClusters(first, KMeansPaletteReference(picture, 8));
}

// One thread takes every pixel, more than 2^32 / 255 of them: a cell's sums outgrow 32 bits
// on the way.
TEST(KMeansPalette, SumsMorePixelsThanThirtyTwoBitsHoldOnOneThread) {
  const OnlyFirstCpus oneCpu(1);
  BufferRaster picture(4100, 4110);
  for (int y = 0; y < picture.Height(); ++y) {
    std::fill(picture.ScanLine(y), picture.ScanLine(y) + 3 * picture.Width(), std::uint8_t{255});
  }
  std::fill(PixelOf(picture, 0, 0), PixelOf(picture, 0, 0) + 3, std::uint8_t{0});
  const PicturePalette palette = KMeansPalette(picture, 2);
  ASSERT_EQ(palette.colours.size(), 2u);
  EXPECT_EQ(palette.colours[0].colour, clWhite);
  EXPECT_EQ(palette.colours[1].colour, clBlack);
  EXPECT_EQ(palette.colours[1].share, 1.0 / (4100.0 * 4110.0));
}

TEST(KMeansPalette, RefusesACountOutsideTwoToThirtyTwoAndAnEmptyPicture) {
  BufferRaster picture(4, 4);
  BufferRaster empty(0, 5);
  const auto message = [](const std::function<void()>& call) {
    try {
      call();
    } catch (const std::invalid_argument& error) {
      return std::string(error.what());
    }
    return std::string("no refusal");
  };
  for (const int count : {1, 33, 0, -4}) {
    EXPECT_EQ(message([&] { KMeansPalette(picture, count); }),
              "A palette of a picture has 2 to 32 colours");
    EXPECT_EQ(message([&] { KMeansPaletteReference(picture, count); }),
              "A palette of a picture has 2 to 32 colours");
  }
  EXPECT_EQ(message([&] { KMeansPalette(empty, 8); }), "The picture has no pixels");
  EXPECT_EQ(message([&] { KMeansPaletteReference(empty, 8); }), "The picture has no pixels");
}

}  // namespace
