#include "toolkit/graphics/Bitmap.h"

#include "engine/SystemColours.h"
#include "tests/support/RasterTestSupport.h"
#include "toolkit/base/Exceptions.h"
#include "toolkit/graphics/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Each pixel inside keptWidth x keptHeight shows the pattern, every other pixel is black.
void ExpectPatternInsideBlackOutside(const TBitmap& bitmap, int keptWidth, int keptHeight) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const TColor expected = x < keptWidth && y < keptHeight ? PatternColour(x, y) : clBlack;
      ASSERT_EQ(bitmap.Pixel(x, y), expected) << "at " << x << ", " << y;
    }
  }
}

}  // namespace

TEST(Bitmap, DefaultIsAnEmptyDisplayFormatRaster) {
  const TBitmap bitmap;
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_EQ(bitmap.Height(), 0);
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.PixelFormat(), pfDevice);
  EXPECT_EQ(bitmap.BytesPerPixel(), 4);
}

TEST(Bitmap, RowsArePaddedToFourBytesAndStartBlack) {
  struct Case {
    int width;
    TPixelFormat format;
    int bytesPerLine;
  };
  const Case cases[] = {
      {1, TPixelFormat::pf24bit, 4},  {3, TPixelFormat::pf24bit, 12},
      {4, TPixelFormat::pf24bit, 12}, {5, TPixelFormat::pf24bit, 16},
      {3, TPixelFormat::pf32bit, 12}, {0, TPixelFormat::pf24bit, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << ", "
                                    << (c.format == TPixelFormat::pf24bit ? "24" : "32") << " bit");
    const TBitmap bitmap(c.width, 2, c.format);
    EXPECT_EQ(bitmap.BytesPerLine(), c.bytesPerLine);
    EXPECT_EQ(bitmap.ScanLine(1) - bitmap.ScanLine(0), c.bytesPerLine);
    for (int i = 0; i < c.bytesPerLine; ++i) {
      EXPECT_EQ(bitmap.ScanLine(1)[i], 0) << "byte " << i;
    }
  }
}

TEST(Bitmap, PixelsAreBlueGreenRedBytes) {
  TBitmap bitmap(2, 1, TPixelFormat::pf24bit);
  bitmap.SetPixel(1, 0, TColor::FromChannels(0x11, 0x22, 0x33));
  const std::uint8_t* row = bitmap.ScanLine(0);
  EXPECT_EQ(row[3], 0x33);
  EXPECT_EQ(row[4], 0x22);
  EXPECT_EQ(row[5], 0x11);

  TBitmap wide(2, 1, TPixelFormat::pf32bit);
  wide.ScanLine(0)[4] = 0x44;
  wide.ScanLine(0)[5] = 0x55;
  wide.ScanLine(0)[6] = 0x66;
  EXPECT_EQ(wide.Pixel(1, 0), TColor::FromChannels(0x66, 0x55, 0x44));
}

TEST(Bitmap, SystemColoursAreResolvedWhenWritten) {
  TBitmap bitmap(2, 2, TPixelFormat::pf24bit);
  bitmap.SetPixel(0, 0, clBtnFace);
  EXPECT_EQ(bitmap.Pixel(0, 0), ResolveColour(clBtnFace));
  bitmap.Fill(clBtnFace);
  EXPECT_EQ(bitmap.Pixel(1, 1), ResolveColour(clBtnFace));
  EXPECT_FALSE(bitmap.Pixel(1, 1).IsSystemColour());
}

TEST(Bitmap, OutsideTheRasterReadsInvalidAndIgnoresWrites) {
  TBitmap bitmap(3, 2, TPixelFormat::pf24bit);
  bitmap.Fill(clWhite);
  int changes = 0;
  bitmap.OnChange = [&](const TRect&) { ++changes; };
  const TPoint outside[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {3, 2}, {-1, -1}};
  for (const TPoint& p : outside) {
    SCOPED_TRACE(testing::Message() << p.X << ", " << p.Y);
    EXPECT_EQ(bitmap.Pixel(p.X, p.Y), clInvalidColour);
    bitmap.SetPixel(p.X, p.Y, clRed);
  }
  EXPECT_EQ(changes, 0);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(bitmap.Pixel(x, y), clWhite);
    }
  }

  TBitmap empty;
  empty.SetPixel(0, 0, clRed);
  EXPECT_EQ(empty.Pixel(0, 0), clInvalidColour);
}

TEST(Bitmap, ScanLineOutsideThrowsOutOfRange) {
  TBitmap bitmap(3, 2, TPixelFormat::pf24bit);
  const TBitmap& readOnly = bitmap;
  for (const int y : {-1, 2, 1000}) {
    SCOPED_TRACE(y);
    try {
      bitmap.ScanLine(y);
      ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& error) {
      EXPECT_STREQ(error.what(), "Scan line index out of range");
    }
    EXPECT_THROW(readOnly.ScanLine(y), std::out_of_range);
  }
  TBitmap empty;
  EXPECT_THROW(empty.ScanLine(0), std::out_of_range);
}

// Resizing in either order, from a raster never written (re-allocated) and from a drawn one
// (copied), keeps the overlapping pixels and makes the new ones black.
TEST(Bitmap, ResizingKeepsTheOverlapAndAddsBlack) {
  struct Case {
    int width;
    int height;
  };
  const Case sizes[] = {{7, 5}, {2, 3}, {4, 1}, {9, 2}, {0, 4}, {5, 0}};
  for (const TPixelFormat format : {TPixelFormat::pf24bit, TPixelFormat::pf32bit}) {
    for (const Case& c : sizes) {
      SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
      TBitmap drawn(5, 4, format);
      FillPattern(drawn);
      drawn.SetWidth(c.width);
      drawn.SetHeight(c.height);
      EXPECT_EQ(drawn.Width(), c.width);
      EXPECT_EQ(drawn.Height(), c.height);
      EXPECT_EQ(drawn.PixelFormat(), format);
      ExpectPatternInsideBlackOutside(drawn, 5, 4);
      // Back to the old size: what was cut off is gone for good.
      drawn.SetSize(5, 4);
      ExpectPatternInsideBlackOutside(drawn, std::min(5, c.width), std::min(4, c.height));

      TBitmap fresh;
      fresh.SetWidth(c.width);
      fresh.SetHeight(c.height);
      fresh.SetPixelFormat(format);
      EXPECT_EQ(fresh.Width(), c.width);
      EXPECT_EQ(fresh.Height(), c.height);
      EXPECT_EQ(fresh.PixelFormat(), format);
      ExpectPatternInsideBlackOutside(fresh, 0, 0);
    }
  }
}

TEST(Bitmap, RowAccessCountsAsWritingBeforeAResize) {
  TBitmap bitmap(2, 2, TPixelFormat::pf24bit);
  bitmap.ScanLine(1)[0] = 0x80;  // blue of (0, 1)
  bitmap.SetSize(3, 3);
  EXPECT_EQ(bitmap.Pixel(0, 1), TColor::FromChannels(0, 0, 0x80));
}

TEST(Bitmap, NegativeSizesAreRefusedAndChangeNothing) {
  EXPECT_THROW(TBitmap(-1, 2, TPixelFormat::pf24bit), EInvalidArgument);
  EXPECT_THROW(TBitmap(2, -1, TPixelFormat::pf24bit), EInvalidArgument);

  TBitmap bitmap(3, 2, TPixelFormat::pf24bit);
  FillPattern(bitmap);
  try {
    bitmap.SetHeight(-5);
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidArgument& error) {
    EXPECT_STREQ(error.what(), "A bitmap's height must not be negative (-5)");
  }
  EXPECT_THROW(bitmap.SetWidth(-1), EInvalidArgument);
  EXPECT_THROW(bitmap.SetSize(1, -1), EInvalidArgument);
  EXPECT_EQ(bitmap.Width(), 3);
  EXPECT_EQ(bitmap.Height(), 2);
  ExpectPatternInsideBlackOutside(bitmap, 3, 2);
}

// What the caller writes into an unfilled bitmap is kept through a change of format or size,
// as in any other bitmap.
TEST(Bitmap, AnUnfilledBitmapKeepsWhatIsWrittenIntoIt) {
  const std::unique_ptr<TBitmap> bitmap = TBitmap::Unfilled(5, 3, TPixelFormat::pf24bit);
  EXPECT_EQ(bitmap->Width(), 5);
  EXPECT_EQ(bitmap->Height(), 3);
  EXPECT_EQ(bitmap->PixelFormat(), TPixelFormat::pf24bit);
  EXPECT_EQ(bitmap->BytesPerLine(), 16);
  FillPattern(*bitmap);
  bitmap->SetPixelFormat(TPixelFormat::pf32bit);
  ExpectPatternInsideBlackOutside(*bitmap, 5, 3);
  bitmap->SetSize(6, 4);
  ExpectPatternInsideBlackOutside(*bitmap, 5, 3);

  EXPECT_THROW(TBitmap::Unfilled(-1, 2, TPixelFormat::pf24bit), EInvalidArgument);
  try {
    TBitmap::Unfilled(2, -3, TPixelFormat::pf24bit);
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidArgument& error) {
    EXPECT_STREQ(error.what(), "A bitmap's height must not be negative (-3)");
  }
}

TEST(Bitmap, FormatChangesKeepThePixels) {
  TBitmap bitmap(5, 3, TPixelFormat::pf24bit);
  FillPattern(bitmap);
  bitmap.SetPixelFormat(TPixelFormat::pf32bit);
  EXPECT_EQ(bitmap.BytesPerPixel(), 4);
  EXPECT_EQ(bitmap.BytesPerLine(), 20);
  ExpectPatternInsideBlackOutside(bitmap, 5, 3);
  bitmap.SetPixelFormat(TPixelFormat::pf24bit);
  EXPECT_EQ(bitmap.BytesPerLine(), 16);
  ExpectPatternInsideBlackOutside(bitmap, 5, 3);
}

TEST(Bitmap, AssignMakesAnIndependentCopy) {
  TBitmap source(5, 3, TPixelFormat::pf24bit);
  FillPattern(source);
  // A target of another size and format, and one already of the source's geometry.
  TBitmap other(2, 7, TPixelFormat::pf32bit);
  other.Fill(clWhite);
  TBitmap sameGeometry(5, 3, TPixelFormat::pf24bit);
  sameGeometry.Fill(clWhite);
  for (TBitmap* copy : {&other, &sameGeometry}) {
    copy->Assign(source);
    EXPECT_EQ(copy->Width(), 5);
    EXPECT_EQ(copy->Height(), 3);
    EXPECT_EQ(copy->PixelFormat(), TPixelFormat::pf24bit);
    ExpectPatternInsideBlackOutside(*copy, 5, 3);

    copy->SetPixel(0, 0, clWhite);
    EXPECT_EQ(source.Pixel(0, 0), PatternColour(0, 0));
    source.SetPixel(1, 1, clWhite);
    EXPECT_EQ(copy->Pixel(1, 1), PatternColour(1, 1));
    source.SetPixel(1, 1, PatternColour(1, 1));
  }

  // The copy's pixels count as drawn: a later resize keeps them.
  TBitmap resized;
  resized.Assign(source);
  resized.SetSize(6, 4);
  ExpectPatternInsideBlackOutside(resized, 5, 3);

  TBitmap emptied(4, 4, TPixelFormat::pf24bit);
  emptied.Assign(TBitmap());
  EXPECT_TRUE(emptied.Empty());
  EXPECT_EQ(emptied.PixelFormat(), pfDevice);
}

TEST(Bitmap, OnChangeIsToldTheChangedArea) {
  TBitmap bitmap(4, 3, TPixelFormat::pf24bit);
  std::vector<TRect> changes;
  bitmap.OnChange = [&](const TRect& area) { changes.push_back(area); };

  bitmap.SetPixel(2, 1, clRed);
  bitmap.Fill(clWhite);
  bitmap.Assign(TBitmap(6, 2, TPixelFormat::pf24bit));
  bitmap.SetSize(3, 5);
  bitmap.SetPixelFormat(TPixelFormat::pf32bit);
  bitmap.SetSize(3, 5);  // unchanged: no report
  const std::vector<TRect> expected = {
      {2, 1, 3, 2}, {0, 0, 4, 3}, {0, 0, 6, 3}, {0, 0, 6, 5}, {0, 0, 3, 5}};
  EXPECT_EQ(changes, expected);
}

namespace {

constexpr int kCopyWidth = 5;
constexpr int kCopyHeight = 3;

// "" when bitmap is width x height in format, shows the pattern inside the first
// kCopyWidth x kCopyHeight pixels except in `area`, which is `colour`, and is black elsewhere;
// else the first difference.
std::string Difference(const TBitmap& bitmap, int width, int height, TPixelFormat format,
                       const TRect& area = {}, TColor colour = clBlack) {
  if (bitmap.Width() != width || bitmap.Height() != height || bitmap.PixelFormat() != format) {
    return "size " + std::to_string(bitmap.Width()) + " x " + std::to_string(bitmap.Height()) +
           " or format changed";
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inArea = x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom;
      const TColor expected = inArea                              ? colour
                              : x < kCopyWidth && y < kCopyHeight ? PatternColour(x, y)
                                                                  : clBlack;
      if (bitmap.Pixel(x, y) != expected) {
        return "pixel " + std::to_string(x) + ", " + std::to_string(y);
      }
    }
  }
  return "";
}

std::string DifferenceFromPattern(const TBitmap& bitmap) {
  return Difference(bitmap, kCopyWidth, kCopyHeight, TPixelFormat::pf24bit);
}

// A change of just `area` to `colour` in the 24-bit pattern.
std::function<std::string(const TBitmap&)> PatternWith(const TRect& area, TColor colour) {
  return [area, colour](const TBitmap& bitmap) {
    return Difference(bitmap, kCopyWidth, kCopyHeight, TPixelFormat::pf24bit, area, colour);
  };
}

// The pattern cut or extended to width x height in format.
std::function<std::string(const TBitmap&)> Resized(int width, int height, TPixelFormat format) {
  return [=](const TBitmap& bitmap) { return Difference(bitmap, width, height, format); };
}

// One way of writing to a bitmap of the pattern, and what it leaves there.
struct WriteCase {
  const char* name;
  std::function<void(TBitmap&)> write;
  std::function<std::string(const TBitmap&)> differenceAfter;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
  *os << c.name;
}

const WriteCase kWrites[] = {
    {"writable_row",
     [](TBitmap& b) {
       std::uint8_t* row = b.ScanLine(1);
       std::fill(row + 3, row + 6, std::uint8_t{0xFF});
     },
     PatternWith({1, 1, 2, 2}, clWhite)},
    {"SetPixel", [](TBitmap& b) { b.SetPixel(2, 1, clWhite); }, PatternWith({2, 1, 3, 2}, clWhite)},
    {"Fill", [](TBitmap& b) { b.Fill(clWhite); }, PatternWith({0, 0, 5, 3}, clWhite)},
    {"canvas_line",
     [](TBitmap& b) {
       TCanvas canvas(b);
       canvas.MoveTo(0, 2);
       canvas.LineTo(5, 2);
     },
     PatternWith({0, 2, 5, 3}, clBlack)},
    {"canvas_pixel", [](TBitmap& b) { TCanvas(b).SetPixel(4, 0, clWhite); },
     PatternWith({4, 0, 5, 1}, clWhite)},
    {"canvas_stretch",
     [](TBitmap& b) {
       TBitmap white(1, 1, TPixelFormat::pf24bit);
       white.Fill(clWhite);
       TCanvas(b).StretchDraw(TRect{0, 0, 2, 2}, white);
     },
     PatternWith({0, 0, 2, 2}, clWhite)},
    {"SetWidth", [](TBitmap& b) { b.SetWidth(2); }, Resized(2, 3, TPixelFormat::pf24bit)},
    {"SetHeight", [](TBitmap& b) { b.SetHeight(7); }, Resized(5, 7, TPixelFormat::pf24bit)},
    {"SetSize", [](TBitmap& b) { b.SetSize(6, 1); }, Resized(6, 1, TPixelFormat::pf24bit)},
    {"SetPixelFormat", [](TBitmap& b) { b.SetPixelFormat(TPixelFormat::pf32bit); },
     Resized(5, 3, TPixelFormat::pf32bit)},
    {"Assign_of_another", [](TBitmap& b) { b.Assign(TBitmap(2, 2, TPixelFormat::pf32bit)); },
     [](const TBitmap& b) {
       return Difference(b, 2, 2, TPixelFormat::pf32bit, {0, 0, 2, 2});
     }},
};

class BitmapCopyWrite : public testing::TestWithParam<WriteCase> {};

// Copies share their pixels until a write. Whichever side is written, the write shows there in
// full, the other side never shows it, and a later write to the other side stays there.
TEST_P(BitmapCopyWrite, AWriteToEitherSideNeverShowsInTheOther) {
  const WriteCase& c = GetParam();
  for (const bool writeTheCopy : {true, false}) {
    SCOPED_TRACE(writeTheCopy ? "writing the copy" : "writing the source");
    TBitmap source(kCopyWidth, kCopyHeight, TPixelFormat::pf24bit);
    FillPattern(source);
    TBitmap copy;
    copy.Assign(source);
    TBitmap& written = writeTheCopy ? copy : source;
    TBitmap& other = writeTheCopy ? source : copy;
    c.write(written);
    EXPECT_EQ(c.differenceAfter(written), "");
    EXPECT_EQ(DifferenceFromPattern(other), "");

    other.SetPixel(0, 0, clRed);
    EXPECT_EQ(c.differenceAfter(written), "");
    EXPECT_EQ(other.Pixel(0, 0), clRed);
  }
}

INSTANTIATE_TEST_SUITE_P(Writes, BitmapCopyWrite, testing::ValuesIn(kWrites),
                         [](const testing::TestParamInfo<WriteCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace

TEST(Bitmap, CopiesShareTheirRowsUntilAWrite) {
  TBitmap source(5, 3, TPixelFormat::pf24bit);
  FillPattern(source);
  TBitmap first;
  TBitmap second;
  first.Assign(source);
  second.Assign(first);
  const auto rowOf = [](const TBitmap& bitmap) { return bitmap.ScanLine(0); };
  EXPECT_EQ(rowOf(first), rowOf(source));
  EXPECT_EQ(rowOf(second), rowOf(source));
  // Reading leaves them shared.
  EXPECT_EQ(first.Pixel(4, 2), PatternColour(4, 2));
  EXPECT_EQ(rowOf(first), rowOf(source));

  first.SetPixel(0, 0, clWhite);
  EXPECT_NE(rowOf(first), rowOf(source));
  EXPECT_EQ(rowOf(second), rowOf(source));
  EXPECT_EQ(source.Pixel(0, 0), PatternColour(0, 0));
  EXPECT_EQ(second.Pixel(0, 0), PatternColour(0, 0));

  // A bitmap that no longer shares writes in place.
  const std::uint8_t* own = rowOf(first);
  first.SetPixel(1, 0, clWhite);
  EXPECT_EQ(rowOf(first), own);
}

TEST(Bitmap, ACopyOutlivesItsSource) {
  TBitmap copy;
  {
    TBitmap source(5, 3, TPixelFormat::pf24bit);
    FillPattern(source);
    copy.Assign(source);
  }
  EXPECT_EQ(DifferenceFromPattern(copy), "");
  copy.SetPixel(0, 0, clWhite);
  EXPECT_EQ(copy.Pixel(0, 0), clWhite);
  EXPECT_EQ(copy.Pixel(1, 0), PatternColour(1, 0));
}

// A row fetched for writing before a copy was made belongs to the storage both now share;
// fetching it again after the copy gives the writer its own.
TEST(Bitmap, RowsFetchedAfterACopyWriteOnlyTheirBitmap) {
  TBitmap source(5, 3, TPixelFormat::pf24bit);
  FillPattern(source);
  TBitmap copy;
  copy.Assign(source);
  std::uint8_t* row = source.ScanLine(2);
  row[0] = 0;
  row[1] = 0;
  row[2] = 0;
  EXPECT_EQ(source.Pixel(0, 2), clBlack);
  EXPECT_EQ(copy.Pixel(0, 2), PatternColour(0, 2));
}

// Drawn from a copy of itself, a canvas reads the pixels as they were before the draw.
TEST(Bitmap, ACanvasDrawsACopyOfItsOwnBitmapAsItWas) {
  TBitmap bitmap(kCopyWidth, kCopyHeight, TPixelFormat::pf24bit);
  FillPattern(bitmap);
  TBitmap copy;
  copy.Assign(bitmap);
  // One pixel to the right: a draw that read its own output would repeat column 0.
  TCanvas(bitmap).StretchDraw(TRect{1, 0, kCopyWidth + 1, kCopyHeight}, copy);
  for (int y = 0; y < kCopyHeight; ++y) {
    for (int x = 1; x < kCopyWidth; ++x) {
      EXPECT_EQ(bitmap.Pixel(x, y), PatternColour(x - 1, y)) << "at " << x << ", " << y;
    }
  }
  EXPECT_EQ(DifferenceFromPattern(copy), "");
}

// Large rasters reuse the memory of freed ones: a new one still starts black, padding
// included, and a copy written to still leaves its source alone.
TEST(Bitmap, LargeRastersStartBlackAndCopyExactlyAfterOthersWereFreed) {
  // 4095 pixels of 3 bytes leave 3 bytes of padding in each 12 MiB raster's rows.
  constexpr int kWidth = 4095;
  constexpr int kHeight = 1024;
  for (int round = 0; round < 3; ++round) {
    auto used = std::make_unique<TBitmap>(kWidth, kHeight, TPixelFormat::pf24bit);
    for (int y = 0; y < kHeight; ++y) {
      std::fill_n(used->ScanLine(y), used->BytesPerLine(), std::uint8_t{0xA5});
    }
    used.reset();
  }
  TBitmap fresh(kWidth, kHeight, TPixelFormat::pf24bit);
  ASSERT_EQ(fresh.BytesPerLine(), 3 * kWidth + 3);
  for (int y = 0; y < kHeight; ++y) {
    const std::uint8_t* row = std::as_const(fresh).ScanLine(y);
    ASSERT_TRUE(std::all_of(row, row + fresh.BytesPerLine(), [](std::uint8_t b) { return b == 0; }))
        << "row " << y;
  }

  for (int y = 0; y < kHeight; ++y) {
    std::uint8_t* row = fresh.ScanLine(y);
    for (int i = 0; i < 3 * kWidth; ++i) {
      row[i] = static_cast<std::uint8_t>(y * 7 + i);
    }
  }
  TBitmap copy;
  copy.Assign(fresh);
  copy.SetPixel(kWidth - 1, kHeight - 1, clWhite);
  for (int y = 0; y < kHeight; ++y) {
    const std::uint8_t* source = std::as_const(fresh).ScanLine(y);
    const std::uint8_t* copied = std::as_const(copy).ScanLine(y);
    const int compared = y == kHeight - 1 ? 3 * (kWidth - 1) : 3 * kWidth;
    for (int i = 0; i < 3 * kWidth; ++i) {
      ASSERT_EQ(source[i], static_cast<std::uint8_t>(y * 7 + i)) << "source row " << y;
    }
    ASSERT_TRUE(std::equal(source, source + compared, copied)) << "copy row " << y;
  }
  EXPECT_EQ(copy.Pixel(kWidth - 1, kHeight - 1), clWhite);
}
