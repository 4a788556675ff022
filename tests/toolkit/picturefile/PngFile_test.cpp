#include "toolkit/picturefile/PngFile.h"

#include "tests/support/RasterTestSupport.h"
#include "tests/support/WorkDirectory.h"
#include "toolkit/base/Exceptions.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/picturefile/PictureFile.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <string>

namespace {

using PngFileTest = WorkDirectoryTest;

// 37 x 23: rows of 111 bytes, padded to 112.
std::unique_ptr<TBitmap> Pattern(TPixelFormat format) {
  auto bitmap = std::make_unique<TBitmap>(37, 23, format);
  FillPattern(*bitmap);
  return bitmap;
}

// Qt's own reading of the file, as 8-bit red, green, blue.
QImage QtRead(const std::string& name) {
  QImageReader reader(QString::fromStdString(name), "png");
  return reader.read().convertToFormat(QImage::Format_RGB888);
}

void ExpectPattern(const QImage& image) {
  ASSERT_EQ(image.width(), 37);
  ASSERT_EQ(image.height(), 23);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      ASSERT_EQ(TColor::FromChannels(static_cast<std::uint8_t>(qRed(pixel)),
                                     static_cast<std::uint8_t>(qGreen(pixel)),
                                     static_cast<std::uint8_t>(qBlue(pixel))),
                PatternColour(x, y))
          << "at " << x << ", " << y;
    }
  }
}

}  // namespace

TEST_F(PngFileTest, WritesEveryPixelAsEightBitRgb) {
  const std::unique_ptr<TBitmap> bitmap = Pattern(TPixelFormat::pf24bit);
  // Whatever the raster holds in its row padding stays out of the file.
  for (int y = 0; y < bitmap->Height(); ++y) {
    bitmap->ScanLine(y)[111] = 0xEE;
  }
  WritePngFile("pattern.png", *bitmap);
  EXPECT_EQ(Entries(), std::set<std::string>{"pattern.png"});

  const Bytes file = ReadFile("pattern.png");
  ASSERT_GT(file.size(), 26u);
  EXPECT_EQ(std::memcmp(file.data(), "\x89PNG\r\n\x1a\n", 8), 0);
  EXPECT_EQ(std::memcmp(&file[12], "IHDR", 4), 0);
  EXPECT_EQ(file[24], 8);  // bits a channel
  EXPECT_EQ(file[25], 2);  // RGB, no alpha, no palette
  ExpectPattern(QtRead("pattern.png"));

  // And back through the reader, pixel for pixel.
  const std::unique_ptr<TBitmap> back = ReadPictureFile("pattern.png");
  ASSERT_EQ(back->Width(), 37);
  ASSERT_EQ(back->Height(), 23);
  for (int y = 0; y < 23; ++y) {
    EXPECT_EQ(std::memcmp(back->ScanLine(y), bitmap->ScanLine(y), 111), 0) << "row " << y;
  }
}

TEST_F(PngFileTest, ThirtyTwoBitBitmapWritesTheSamePixels) {
  WritePngFile("pattern.png", *Pattern(TPixelFormat::pf32bit));
  ExpectPattern(QtRead("pattern.png"));
}

TEST_F(PngFileTest, EmptyBitmapIsRefusedAndWritesNothing) {
  WriteFile("picture.png", OldContent());
  for (const char* name : {"picture.png", "new.png"}) {
    SCOPED_TRACE(name);
    try {
      WritePngFile(name, TBitmap());
      ADD_FAILURE() << "no exception";
    } catch (const EInvalidArgument& error) {
      EXPECT_STREQ(error.what(), "Cannot save an empty picture");
    }
  }
  EXPECT_EQ(ReadFile("picture.png"), OldContent());
  EXPECT_EQ(Entries(), std::set<std::string>{"picture.png"});
}

// The file is replaced whole or not at all, with the messages of every save.
TEST_F(PngFileTest, FailuresKeepTheOldFileAndLeaveNoTemporary) {
  WriteFile("picture.png", OldContent());
  // Noise, which compresses to far more than the limit.
  TBitmap noise(200, 200, TPixelFormat::pf24bit);
  std::minstd_rand random(13);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 600; ++x) {
      noise.ScanLine(y)[x] = static_cast<std::uint8_t>(random() >> 8);
    }
  }
  WithFileSizeLimit(4096, [&] {
    try {
      WritePngFile("picture.png", noise);
      ADD_FAILURE() << "no exception";
    } catch (const EWriteError& error) {
      EXPECT_STREQ(error.what(), "Stream write error");
    }
  });
  try {
    WritePngFile("missing/picture.png", noise);
    ADD_FAILURE() << "no exception";
  } catch (const EFCreateError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot create file \"" + FullPath("missing/picture.png") +
                                             "\". No such file or directory");
  }
  EXPECT_EQ(ReadFile("picture.png"), OldContent());
  EXPECT_EQ(Entries(), std::set<std::string>{"picture.png"});
}
