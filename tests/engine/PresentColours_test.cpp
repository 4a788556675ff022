#include "engine/PresentColours.h"

#include "tests/support/BufferRaster.h"
#include "tests/support/ColourValuePrinter.h"
#include "tests/support/TestRasters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace {

ColourValue Rgb(int red, int green, int blue) {
  return ColourValue::FromChannels(red, green, blue);
}

// The colours of a picture whose pixels are seeded random bytes.
std::set<std::uint32_t> ColoursOf(const BufferRaster& picture) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint8_t* pixel = PixelOf(picture, x, y);
      colours.insert(Rgb(pixel[2], pixel[1], pixel[0]).Raw());
    }
  }
  return colours;
}

bool AnyColourIn(const std::set<std::uint32_t>& colours, const ColourBlock& block) {
  const int side = 1 << block.sideBits;
  return std::any_of(colours.begin(), colours.end(), [&](std::uint32_t raw) {
    const ColourValue colour(raw);
    return colour.Red() >= block.red && colour.Red() < block.red + side &&
           colour.Green() >= block.green && colour.Green() < block.green + side &&
           colour.Blue() >= block.blue && colour.Blue() < block.blue + side;
  });
}

// A picture with a few hundred colours, checked against every block of 4 x 4 x 4 that holds
// one and its neighbours, and against every larger block around them.
TEST(PresentColours, KnowsEveryBlockThatHoldsAColour) {
  BufferRaster picture(23, 17);
  FillRandomly(picture, 5);
  const std::set<std::uint32_t> colours = ColoursOf(picture);
  const PresentColours present(picture);
  for (const std::uint32_t raw : colours) {
    const ColourValue colour(raw);
    for (int sideBits = PresentColours::kSmallestSideBits; sideBits <= 8; ++sideBits) {
      const int side = 1 << sideBits;
      const int corner[3] = {colour.Red() / side * side, colour.Green() / side * side,
                             colour.Blue() / side * side};
      // The block of the colour and the next one along each channel.
      for (int along = -1; along < 3; ++along) {
        ColourBlock block{corner[0], corner[1], corner[2], sideBits};
        int* channel = along == 0 ? &block.red : along == 1 ? &block.green : &block.blue;
        if (along >= 0) {
          *channel = (*channel + side) % 256;
        }
        EXPECT_EQ(present.AnyIn(block), AnyColourIn(colours, block))
            << "block at " << block.red << ", " << block.green << ", " << block.blue << " of side "
            << side;
      }
    }
  }
}

TEST(PresentColours, ListsTheColoursOfTheSmallestBlocks) {
  BufferRaster picture(6, 1);
  const std::vector<ColourValue> painted = {Rgb(4, 8, 12), Rgb(7, 11, 15), Rgb(5, 9, 13),
                                            Rgb(5, 9, 13), Rgb(3, 8, 12),  Rgb(255, 255, 255)};
  for (int x = 0; x < 6; ++x) {
    Paint(picture, x, 0, painted[static_cast<std::size_t>(x)]);
  }
  const PresentColours present(picture);
  std::vector<ColourValue> listed = present.In({4, 8, 12, 2});
  std::sort(listed.begin(), listed.end(),
            [](ColourValue x, ColourValue y) { return x.Raw() < y.Raw(); });
  EXPECT_EQ(listed, (std::vector<ColourValue>{Rgb(4, 8, 12), Rgb(5, 9, 13), Rgb(7, 11, 15)}));
  EXPECT_EQ(present.In({0, 8, 12, 2}), (std::vector<ColourValue>{Rgb(3, 8, 12)}));
  EXPECT_EQ(present.In({252, 252, 252, 2}), (std::vector<ColourValue>{clWhite}));
  EXPECT_TRUE(present.In({0, 0, 0, 2}).empty());
  EXPECT_FALSE(present.AnyIn({0, 0, 0, 2}));
  EXPECT_TRUE(present.AnyIn({0, 0, 0, 8}));
}

}  // namespace
