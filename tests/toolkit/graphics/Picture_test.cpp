#include "toolkit/graphics/Picture.h"

#include "tests/support/RasterTestSupport.h"
#include "toolkit/graphics/Canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// A picture whose notifications are recorded.
class PictureTest : public testing::Test {
protected:
  PictureTest() {
    picture.OnReplaced = [this] { ++replaced; };
    picture.OnPixelsChanged = [this](const TRect& area) { changes.push_back(area); };
  }

  TPicture picture;
  int replaced = 0;
  std::vector<TRect> changes;
};

}  // namespace

TEST_F(PictureTest, HasThreeStates) {
  EXPECT_FALSE(picture.HasRaster());
  EXPECT_FALSE(picture.HasPixels());
  EXPECT_EQ(picture.Bitmap(), nullptr);

  picture.Assign(TBitmap());
  EXPECT_TRUE(picture.HasRaster());
  EXPECT_FALSE(picture.HasPixels());

  picture.Assign(TBitmap(2, 1, TPixelFormat::pf24bit));
  EXPECT_TRUE(picture.HasRaster());
  EXPECT_TRUE(picture.HasPixels());

  picture.Clear();
  EXPECT_FALSE(picture.HasRaster());
  EXPECT_EQ(picture.Bitmap(), nullptr);
  EXPECT_EQ(replaced, 3);
  EXPECT_TRUE(changes.empty());
}

TEST_F(PictureTest, AssignMakesAnIndependentCopy) {
  TBitmap source(4, 3, TPixelFormat::pf24bit);
  FillPattern(source);
  picture.Assign(source);
  ASSERT_TRUE(picture.HasPixels());
  TBitmap& copy = *picture.Bitmap();
  EXPECT_NE(&copy, &source);
  EXPECT_EQ(copy.Width(), 4);
  EXPECT_EQ(copy.Height(), 3);
  EXPECT_EQ(copy.PixelFormat(), TPixelFormat::pf24bit);
  EXPECT_EQ(copy.Pixel(3, 2), PatternColour(3, 2));

  source.SetPixel(3, 2, clWhite);
  EXPECT_EQ(copy.Pixel(3, 2), PatternColour(3, 2));
  copy.SetPixel(0, 0, clWhite);
  EXPECT_EQ(source.Pixel(0, 0), PatternColour(0, 0));

  // A copy of its own raster.
  picture.Assign(*picture.Bitmap());
  EXPECT_EQ(picture.Bitmap()->Pixel(0, 0), clWhite);
  EXPECT_EQ(picture.Bitmap()->Pixel(1, 0), PatternColour(1, 0));
  EXPECT_EQ(replaced, 2);
}

TEST_F(PictureTest, SetBitmapTakesTheRasterItself) {
  auto bitmap = std::make_unique<TBitmap>(3, 3, TPixelFormat::pf32bit);
  TBitmap* raw = bitmap.get();
  picture.SetBitmap(std::move(bitmap));
  EXPECT_EQ(picture.Bitmap(), raw);
  EXPECT_EQ(replaced, 1);
  picture.SetBitmap(nullptr);
  EXPECT_FALSE(picture.HasRaster());
  EXPECT_EQ(replaced, 2);
}

TEST_F(PictureTest, ForwardsTheCurrentRastersChanges) {
  picture.Assign(TBitmap(5, 4, TPixelFormat::pf24bit));
  picture.Bitmap()->SetPixel(1, 2, clRed);
  TCanvas& canvas = picture.Canvas();
  canvas.MoveTo(0, 3);
  canvas.LineTo(4, 3);
  EXPECT_EQ(changes, (std::vector<TRect>{{1, 2, 2, 3}, {0, 3, 4, 4}}));

  // The replaced raster is gone; only the new one reports.
  auto next = std::make_unique<TBitmap>(2, 2, TPixelFormat::pf24bit);
  TBitmap* raw = next.get();
  picture.SetBitmap(std::move(next));
  changes.clear();
  raw->Fill(clWhite);
  EXPECT_EQ(changes, (std::vector<TRect>{{0, 0, 2, 2}}));
}
