#include "toolkit/graphics/Canvas.h"

#include "engine/SystemColours.h"
#include "tests/support/RasterTestSupport.h"
#include "toolkit/base/Exceptions.h"
#include "toolkit/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using PointSet = std::set<std::pair<int, int>>;

// The pixels of `bitmap` that differ from `background`.
PointSet PixelsNot(const TBitmap& bitmap, TColor background) {
  PointSet points;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (bitmap.Pixel(x, y) != background) {
        points.insert({x, y});
      }
    }
  }
  return points;
}

std::vector<TColor> AllPixels(const TBitmap& bitmap) {
  std::vector<TColor> pixels;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      pixels.push_back(bitmap.Pixel(x, y));
    }
  }
  return pixels;
}

TBitmap& WhiteBitmap(TBitmap& bitmap) {
  bitmap.Fill(clWhite);
  return bitmap;
}

struct LineCase {
  std::string name;
  TPoint from;
  TPoint to;
  PointSet covered;
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name << ": ";
  ::PrintTo(c.from, os);
  *os << " to ";
  ::PrintTo(c.to, os);
}

class CanvasLine : public testing::TestWithParam<LineCase> {};

}  // namespace

// A one-pixel line on an 8 x 6 raster covers its start and stops one pixel short of its end;
// general slopes take the pixel nearest to the ideal line (no ties in these cases).
TEST_P(CanvasLine, CoversTheStartAndStopsShortOfTheEnd) {
  const LineCase& c = GetParam();
  TBitmap bitmap(8, 6, TPixelFormat::pf24bit);
  WhiteBitmap(bitmap);
  std::vector<TRect> changes;
  bitmap.OnChange = [&](const TRect& area) { changes.push_back(area); };
  TCanvas canvas(bitmap);
  canvas.Pen().Color = clBlack;
  canvas.MoveTo(c.from.X, c.from.Y);
  canvas.LineTo(c.to.X, c.to.Y);

  EXPECT_EQ(PixelsNot(bitmap, clWhite), c.covered);
  EXPECT_EQ(canvas.PenPos(), c.to);
  if (c.covered.empty()) {
    EXPECT_TRUE(changes.empty());
  } else {
    TRect bounds{c.covered.begin()->first, c.covered.begin()->second, 0, 0};
    bounds.Right = bounds.Left + 1;
    bounds.Bottom = bounds.Top + 1;
    for (const auto& [x, y] : c.covered) {
      bounds = {std::min(bounds.Left, x), std::min(bounds.Top, y), std::max(bounds.Right, x + 1),
                std::max(bounds.Bottom, y + 1)};
    }
    EXPECT_EQ(changes, std::vector<TRect>{bounds});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CanvasLine,
    testing::Values(LineCase{"Rightward", {1, 2}, {5, 2}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
                    LineCase{"Leftward", {5, 2}, {1, 2}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
                    LineCase{"Downward", {3, 0}, {3, 4}, {{3, 0}, {3, 1}, {3, 2}, {3, 3}}},
                    LineCase{"Upward", {3, 4}, {3, 0}, {{3, 4}, {3, 3}, {3, 2}, {3, 1}}},
                    LineCase{"Diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
                    LineCase{"DiagonalBack", {4, 3}, {1, 0}, {{4, 3}, {3, 2}, {2, 1}}},
                    LineCase{"Shallow", {0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}}},
                    LineCase{"Steep", {0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}}},
                    LineCase{"SinglePixel", {2, 2}, {3, 2}, {{2, 2}}},
                    LineCase{"SamePoint", {2, 2}, {2, 2}, {}},
                    LineCase{"ClippedAtTheLeft", {-3, 1}, {2, 1}, {{0, 1}, {1, 1}}},
                    LineCase{"ClippedAtTheBottom", {7, 3}, {7, 9}, {{7, 3}, {7, 4}, {7, 5}}},
                    LineCase{"AboveTheRaster", {-5, -1}, {5, -1}, {}},
                    LineCase{"BeyondTheRight", {8, 0}, {8, 6}, {}}),
    [](const testing::TestParamInfo<LineCase>& line) { return line.param.name; });

TEST(Canvas, ClosedPolylineCoversEachCornerOnce) {
  // Inverting black turns white pixels black; a pixel covered twice would be white again.
  TBitmap bitmap(7, 6, TPixelFormat::pf24bit);
  WhiteBitmap(bitmap);
  TCanvas canvas(bitmap);
  canvas.Pen().Color = clBlack;
  canvas.Pen().Mode = pmNotXor;
  canvas.Polyline({{1, 1}, {5, 1}, {5, 4}, {1, 4}, {1, 1}});

  PointSet outline;
  for (int x = 1; x <= 5; ++x) {
    outline.insert({x, 1});
    outline.insert({x, 4});
  }
  for (int y = 1; y <= 4; ++y) {
    outline.insert({1, y});
    outline.insert({5, y});
  }
  EXPECT_EQ(PixelsNot(bitmap, clWhite), outline);
  EXPECT_EQ(canvas.PenPos(), (TPoint{1, 1}));
}

TEST(Canvas, NotXorWithRedKeepsRedAndInvertsGreenAndBlue) {
  const std::pair<TColor, TColor> cases[] = {
      {TColor::FromChannels(10, 200, 30), TColor::FromChannels(10, 55, 225)},
      {clWhite, clRed},
      {clBlack, TColor::FromChannels(0, 255, 255)},
      {TColor::FromChannels(255, 0, 255), TColor::FromChannels(255, 255, 0)},
  };
  for (const TPixelFormat format : {TPixelFormat::pf24bit, TPixelFormat::pf32bit}) {
    TBitmap bitmap(4, 1, format);
    for (int x = 0; x < 4; ++x) {
      bitmap.SetPixel(x, 0, cases[x].first);
    }
    TCanvas canvas(bitmap);
    canvas.Pen().Color = clRed;
    canvas.Pen().Mode = pmNotXor;
    canvas.MoveTo(0, 0);
    canvas.LineTo(4, 0);
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(bitmap.Pixel(x, 0), cases[x].second) << "pixel " << x;
    }
  }
}

// Every style and width, over lines in all directions and a closed path: drawing twice with
// the inverting pen gives back every pixel.
TEST(Canvas, NotXorTwiceRestoresThePixels) {
  for (const TPenStyle style : {psSolid, psDash}) {
    for (const int width : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message()
                   << (style == psSolid ? "solid" : "dashed") << ", width " << width);
      TBitmap bitmap(40, 30, TPixelFormat::pf24bit);
      FillPattern(bitmap);
      const std::vector<TColor> before = AllPixels(bitmap);
      TCanvas canvas(bitmap);
      canvas.Pen() = TPen{clRed, width, style, pmNotXor};
      const auto draw = [&] {
        canvas.MoveTo(0, 12);
        canvas.LineTo(39, 12);
        canvas.MoveTo(17, 0);
        canvas.LineTo(17, 29);
        canvas.MoveTo(-3, -2);
        canvas.LineTo(45, 33);
        canvas.Polyline({{5, 5}, {30, 5}, {30, 25}, {5, 25}, {5, 5}});
      };
      draw();
      EXPECT_NE(AllPixels(bitmap), before);
      draw();
      EXPECT_EQ(AllPixels(bitmap), before);
    }
  }
}

// The dash pattern restarts at the start of each line: 6 pixels drawn, 2 left out.
TEST(Canvas, DashesCountFromEachLineStart) {
  TBitmap bitmap(20, 20, TPixelFormat::pf24bit);
  WhiteBitmap(bitmap);
  TCanvas canvas(bitmap);
  canvas.Pen().Color = clBlack;
  canvas.Pen().Style = psDash;
  canvas.Polyline({{0, 0}, {19, 0}, {19, 19}});

  PointSet expected;
  for (int i = 0; i < 19; ++i) {
    if (i % 8 < 6) {
      expected.insert({i, 0});
      expected.insert({19, i});
    }
  }
  EXPECT_EQ(PixelsNot(bitmap, clWhite), expected);
}

// The navigator's frame: red, width 2, copy mode. Each square extends right and down from its
// point, and the frame is closed.
TEST(Canvas, WidePenFrameIsClosedAndTwoPixelsThick) {
  TBitmap bitmap(14, 12, TPixelFormat::pf32bit);
  WhiteBitmap(bitmap);
  TCanvas canvas(bitmap);
  canvas.Pen() = TPen{clRed, 2, psSolid, pmCopy};
  canvas.Polyline({{2, 2}, {10, 2}, {10, 8}, {2, 8}, {2, 2}});

  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 14; ++x) {
      const bool inOuter = x >= 2 && x <= 11 && y >= 2 && y <= 9;
      const bool inInner = x >= 4 && x <= 9 && y >= 4 && y <= 7;
      EXPECT_EQ(bitmap.Pixel(x, y), inOuter && !inInner ? clRed : clWhite) << x << ", " << y;
    }
  }
}

TEST(Canvas, WideInvertingPenTouchesEachPixelOnce) {
  // White inverted by red is red; a pixel inverted twice would stay white.
  for (const int width : {2, 3}) {
    SCOPED_TRACE(width);
    TBitmap bitmap(12, 8, TPixelFormat::pf24bit);
    WhiteBitmap(bitmap);
    TCanvas canvas(bitmap);
    canvas.Pen() = TPen{clRed, width, psSolid, pmNotXor};
    canvas.MoveTo(3, 3);
    canvas.LineTo(6, 3);
    // Points 3, 4 and 5, each the centre of a square (an even width reaching right and down).
    const int first = 3 - (width - 1) / 2;
    PointSet expected;
    for (int y = first; y < first + width; ++y) {
      for (int x = first; x < 5 - (width - 1) / 2 + width; ++x) {
        expected.insert({x, y});
      }
    }
    EXPECT_EQ(PixelsNot(bitmap, clWhite), expected);
    for (const auto& [x, y] : expected) {
      EXPECT_EQ(bitmap.Pixel(x, y), clRed);
    }
  }
}

TEST(Canvas, PenSystemColourIsResolved) {
  TBitmap bitmap(4, 1, TPixelFormat::pf24bit);
  TCanvas canvas(bitmap);
  canvas.Pen().Color = clBtnFace;
  canvas.MoveTo(0, 0);
  canvas.LineTo(4, 0);
  EXPECT_EQ(bitmap.Pixel(2, 0), ResolveColour(clBtnFace));
}

TEST(Canvas, DrawingOnAnEmptyBitmapChangesNothing) {
  TBitmap source(3, 3, TPixelFormat::pf24bit);
  FillPattern(source);
  for (const int width : {1, 2}) {
    TBitmap empty;
    int changes = 0;
    empty.OnChange = [&](const TRect&) { ++changes; };
    TCanvas canvas(empty);
    canvas.Pen() = TPen{clRed, width, psDash, pmNotXor};
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 0);
    canvas.Polyline({{0, 0}, {5, 5}, {0, 5}});
    canvas.StretchDraw({0, 0, 10, 10}, source);
    canvas.SetPixel(0, 0, clRed);
    EXPECT_EQ(canvas.Pixel(0, 0), clInvalidColour);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(canvas.PenPos(), (TPoint{0, 5}));
  }
}

namespace {

struct StretchCase {
  std::string name;
  int sourceWidth;
  int sourceHeight;
  TRect dest;
  int targetWidth;
  int targetHeight;
};

void PrintTo(const StretchCase& c, std::ostream* os) {
  *os << c.name << ": " << c.sourceWidth << " x " << c.sourceHeight << " into ";
  ::PrintTo(c.dest, os);
  *os << " of " << c.targetWidth << " x " << c.targetHeight;
}

class CanvasStretch
    : public testing::TestWithParam<std::tuple<StretchCase, TPixelFormat, TPixelFormat>> {};

constexpr TColor kBackground = TColor::FromChannels(1, 2, 3);

}  // namespace

// Every target pixel inside dest takes the source pixel at its scaled position; every other
// target pixel keeps its colour.
TEST_P(CanvasStretch, SamplesOneSourcePixelPerTargetPixel) {
  const auto& [c, sourceFormat, targetFormat] = GetParam();
  TBitmap source(c.sourceWidth, c.sourceHeight, sourceFormat);
  FillPattern(source);
  TBitmap target(c.targetWidth, c.targetHeight, targetFormat);
  target.Fill(kBackground);
  std::vector<TRect> changes;
  target.OnChange = [&](const TRect& area) { changes.push_back(area); };

  TCanvas(target).StretchDraw(c.dest, source);

  const std::int64_t destWidth = std::int64_t{c.dest.Right} - c.dest.Left;
  const std::int64_t destHeight = std::int64_t{c.dest.Bottom} - c.dest.Top;
  for (int ty = 0; ty < c.targetHeight; ++ty) {
    for (int tx = 0; tx < c.targetWidth; ++tx) {
      TColor expected = kBackground;
      if (tx >= c.dest.Left && tx < c.dest.Right && ty >= c.dest.Top && ty < c.dest.Bottom) {
        const auto sx =
            static_cast<int>((tx - std::int64_t{c.dest.Left}) * c.sourceWidth / destWidth);
        const auto sy =
            static_cast<int>((ty - std::int64_t{c.dest.Top}) * c.sourceHeight / destHeight);
        expected = PatternColour(sx, sy);
      }
      ASSERT_EQ(target.Pixel(tx, ty), expected) << "at " << tx << ", " << ty;
    }
  }
  const TRect clipped{std::max(c.dest.Left, 0), std::max(c.dest.Top, 0),
                      std::min(c.dest.Right, c.targetWidth),
                      std::min(c.dest.Bottom, c.targetHeight)};
  EXPECT_EQ(changes, std::vector<TRect>{clipped});
}

INSTANTIATE_TEST_SUITE_P(
    Stretch, CanvasStretch,
    testing::Combine(
        testing::Values(
            StretchCase{"OneToOne", 5, 3, {0, 0, 5, 3}, 5, 3},
            StretchCase{"OneToOneOffsetAndClipped", 5, 3, {2, 1, 7, 4}, 6, 3},
            StretchCase{"OneToOneClippedLeft", 5, 3, {-2, -1, 3, 2}, 4, 4},
            StretchCase{"Enlarged", 5, 3, {1, 1, 13, 8}, 14, 9},
            StretchCase{"Reduced", 7, 5, {0, 0, 3, 2}, 4, 3},
            StretchCase{"ReducedUnevenly", 13, 11, {1, 0, 5, 3}, 6, 4},
            StretchCase{"WiderButShorter", 4, 9, {0, 0, 11, 2}, 11, 2},
            StretchCase{"StripIntoSwatch", 50, 6, {0, 0, 50, 150}, 17, 150},
            StretchCase{"ClippedOnAllSides", 6, 6, {-4, -3, 10, 9}, 5, 4},
            StretchCase{
                "HugeDest", 5, 3, {-2000000000, -1000000000, 2000000000, 1000000000}, 4, 3}),
        testing::Values(TPixelFormat::pf24bit, TPixelFormat::pf32bit),
        testing::Values(TPixelFormat::pf24bit, TPixelFormat::pf32bit)),
    [](const testing::TestParamInfo<CanvasStretch::ParamType>& stretch) {
      const auto bits = [](TPixelFormat f) { return f == TPixelFormat::pf24bit ? "24" : "32"; };
      return std::get<0>(stretch.param).name + "_" + bits(std::get<1>(stretch.param)) + "to" +
             bits(std::get<2>(stretch.param));
    });

TEST(Canvas, StretchDrawsNothingForEmptyOrOutsideAreas) {
  TBitmap source(3, 3, TPixelFormat::pf24bit);
  FillPattern(source);
  const TBitmap emptySource;
  TBitmap target(4, 4, TPixelFormat::pf24bit);
  target.Fill(kBackground);
  int changes = 0;
  target.OnChange = [&](const TRect&) { ++changes; };
  TCanvas canvas(target);

  canvas.StretchDraw({0, 0, 4, 4}, emptySource);
  canvas.StretchDraw({0, 0, 4, 4}, TBitmap(3, 0, TPixelFormat::pf24bit));
  canvas.StretchDraw({2, 0, 2, 4}, source);   // no width
  canvas.StretchDraw({3, 3, 1, 1}, source);   // inverted
  canvas.StretchDraw({4, 0, 8, 4}, source);   // right of the target
  canvas.StretchDraw({0, -5, 4, 0}, source);  // above it
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(PixelsNot(target, kBackground), PointSet{});

  try {
    canvas.StretchDraw({0, 0, 2, 2}, target);
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidArgument& error) {
    EXPECT_STREQ(error.what(), "Cannot stretch-draw a bitmap onto itself");
  }
}
