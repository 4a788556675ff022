#include "tests/support/BufferRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace {

TEST(BufferRaster, PadsEachRowToWholeWords) {
  struct Case {
    int width;
    std::size_t stride;
  };
  for (const Case c : {Case{0, 0}, Case{1, 4}, Case{2, 8}, Case{3, 12}, Case{4, 12}, Case{5, 16},
                       Case{4096, 12288}, Case{4097, 12292}}) {
    const BufferRaster raster(c.width, 3);
    EXPECT_EQ(raster.Stride(), c.stride) << "width " << c.width;
    EXPECT_EQ(raster.Bytes().size(), 3 * c.stride) << "width " << c.width;
  }
}

TEST(BufferRaster, RowsFollowEachOtherTopDownAndStartBlack) {
  BufferRaster raster(5, 4);
  EXPECT_EQ(raster.Width(), 5);
  EXPECT_EQ(raster.Height(), 4);
  EXPECT_TRUE(std::all_of(raster.Bytes().begin(), raster.Bytes().end(),
                          [](std::uint8_t byte) { return byte == 0; }));
  for (int y = 0; y < raster.Height(); ++y) {
    EXPECT_EQ(raster.ScanLine(y),
              raster.Bytes().data() + static_cast<std::size_t>(y) * raster.Stride())
        << "row " << y;
  }
  raster.ScanLine(2)[14] = 0x7F;
  EXPECT_EQ(raster.Bytes()[2 * raster.Stride() + 14], 0x7F);
}

TEST(BufferRaster, RefusesRowsOutsideTheRaster) {
  BufferRaster raster(3, 2);
  const BufferRaster& constRaster = raster;
  const BufferRaster empty(0, 0);
  for (const int y : {-1, 2, 1000}) {
    try {
      raster.ScanLine(y);
      ADD_FAILURE() << "row " << y << " was handed out";
    } catch (const std::out_of_range& error) {
      EXPECT_STREQ(error.what(), "Scan line index out of range");
    }
    EXPECT_THROW(constRaster.ScanLine(y), std::out_of_range);
  }
  EXPECT_THROW(empty.ScanLine(0), std::out_of_range);
}

TEST(BufferRaster, RefusesANegativeSize) {
  struct Case {
    int width;
    int height;
    const char* message;
  };
  for (const Case c : {Case{-1, 5, "Raster width must not be negative, got -1"},
                       Case{5, -2, "Raster height must not be negative, got -2"}}) {
    try {
      const BufferRaster raster(c.width, c.height);
      ADD_FAILURE() << "made a raster of " << c.width << " x " << c.height;
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
