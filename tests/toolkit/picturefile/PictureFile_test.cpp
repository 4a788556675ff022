#include "toolkit/picturefile/PictureFile.h"

#include "tests/support/EncodedPicture.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/WorkDirectory.h"
#include "toolkit/graphics/Bitmap.h"

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QList>
#include <QRgba64>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::string>;

Bytes Cut(Bytes bytes, std::size_t keep) {
  bytes.resize(keep);
  return bytes;
}

// The picture's rows as "rrggbb" texts, for failures that read well.
Rows RowsOf(const TBitmap& bitmap) {
  Rows rows;
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::string row;
    const std::uint8_t* pixel = bitmap.ScanLine(y);
    for (int x = 0; x < bitmap.Width(); ++x, pixel += 3) {
      char text[8];
      std::snprintf(text, sizeof text, "%s%02x%02x%02x", x == 0 ? "" : " ", pixel[2], pixel[1],
                    pixel[0]);
      row += text;
    }
    rows.push_back(row);
  }
  return rows;
}

// An image of values of one pixel each, rows top first: 32-bit QRgb (straight or
// premultiplied as the format stores them), 16-bit-a-channel QRgba64, 8- or 16-bit grey, or
// 8-bit palette indices.
template <typename Value>
QImage ImageOf(QImage::Format format, int width, const std::vector<Value>& values,
               const QList<QRgb>& palette = {}) {
  const int height = static_cast<int>(values.size()) / width;
  QImage image(width, height, format);
  for (int y = 0; y < height; ++y) {
    std::memcpy(image.scanLine(y), &values[static_cast<std::size_t>(y * width)],
                static_cast<std::size_t>(width) * sizeof(Value));
  }
  if (!palette.isEmpty()) {
    image.setColorTable(palette);
  }
  return image;
}

// count pixels of one "rrggbb" colour, as RowsOf shows them.
std::string Run(const std::string& colour, int count) {
  std::string row = colour;
  for (int i = 1; i < count; ++i) {
    row += " " + colour;
  }
  return row;
}

// Rows of flat 8 x 8 blocks of grey.
QImage GreyBlocks(const std::vector<std::vector<std::uint8_t>>& blocks) {
  const int rows = static_cast<int>(blocks.size());
  const int columns = static_cast<int>(blocks[0].size());
  QImage image(8 * columns, 8 * rows, QImage::Format_Grayscale8);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.scanLine(y)[x] =
          blocks[static_cast<std::size_t>(y / 8)][static_cast<std::size_t>(x / 8)];
    }
  }
  return image;
}

// The bitmap as blocks of 8 x 8, each block's grey or "mixed".
std::vector<std::string> BlocksOf(const TBitmap& bitmap) {
  std::vector<std::string> result;
  for (int top = 0; top < bitmap.Height(); top += 8) {
    std::string line;
    for (int left = 0; left < bitmap.Width(); left += 8) {
      const std::uint8_t first = bitmap.ScanLine(top)[3 * left];
      bool flat = true;
      for (int y = top; y < top + 8; ++y) {
        for (int x = 3 * left; x < 3 * (left + 8); ++x) {
          flat = flat && bitmap.ScanLine(y)[x] == first;
        }
      }
      if (!line.empty()) {
        line += ' ';
      }
      line += flat ? std::to_string(first) : std::string("mixed");
    }
    result.push_back(line);
  }
  return result;
}

// The resident memory of this process, in bytes, from a line of /proc/self/status.
std::int64_t StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) {
      return std::stoll(line.substr(field.size() + 1)) * 1024;
    }
  }
  return -1;
}

// What reading a picture in a child process gave: the refusal (empty when it opened) and how
// far the child's resident memory rose at its peak above where it stood before.
struct ChildRead {
  std::string message;
  std::int64_t peakGrowth = -1;
};

// The child gives up root first when asNobody (tests run as root, who may read anything).
ChildRead ReadInChild(const std::string& name, bool asNobody) {
  int channel[2];
  if (::pipe(channel) != 0) {
    ADD_FAILURE() << "no pipe: " << std::strerror(errno);
    return {};
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    constexpr uid_t kNobody = 65534;
    if (asNobody && ::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(2);
    }
    // Writing 5 lets the peak start again from what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::int64_t before = StatusBytes("VmRSS");
    std::string message;
    try {
      ReadPictureFile(name);
    } catch (const EFOpenError& error) {
      message = error.what();
    }
    const std::string report = std::to_string(StatusBytes("VmHWM") - before) + "\n" + message;
    const bool sent =
        ::write(channel[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
    ::_exit(sent ? 0 : 3);
  }
  ::close(channel[1]);
  std::string report;
  char buffer[256];
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
    report.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(channel[0]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0 || report.find('\n') == std::string::npos) {
    ADD_FAILURE() << "the child reading " << name << " failed: " << report;
    return {};
  }
  const std::size_t end = report.find('\n');
  return {report.substr(end + 1), std::stoll(report.substr(0, end))};
}

// Reads pictures in a directory of its own.
class PictureFileTest : public WorkDirectoryTest {
protected:
  // The message ReadPictureFile refuses name with, or a failure when it reads it.
  static std::string Refusal(const std::string& name) {
    try {
      const std::unique_ptr<TBitmap> bitmap = ReadPictureFile(name);
      ADD_FAILURE() << name << " was read: " << bitmap->Width() << " x " << bitmap->Height();
    } catch (const EFOpenError& error) {
      return error.what();
    }
    return {};
  }

  static std::string CannotOpen(const std::string& name, const std::string& reason) {
    return "Cannot open \"" + FullPath(name) + "\": " + reason;
  }

  struct PixelAt {
    int x;
    int y;
    TColor colour;
  };

  // Reads a picture too large to compare whole: its size and a few of its pixels. Qt's
  // allocation limit, lifted for the read, is as it was afterwards.
  static void ExpectLargePicture(const std::string& name, int width, int height,
                                 const std::vector<PixelAt>& pixels) {
    const int previousLimit = QImageReader::allocationLimit();
    const std::unique_ptr<TBitmap> bitmap = ReadPictureFile(name);
    EXPECT_EQ(QImageReader::allocationLimit(), previousLimit);
    ASSERT_EQ(bitmap->Width(), width);
    ASSERT_EQ(bitmap->Height(), height);
    for (const PixelAt& pixel : pixels) {
      EXPECT_EQ(bitmap->Pixel(pixel.x, pixel.y), pixel.colour) << pixel.x << ", " << pixel.y;
    }
  }

  // Reads image, written as a TIFF with the orientation, both through ReadPictureFile and through
  // Qt's reader turning it by itself.
  static void ExpectTurnedAsQtTurnsIt(const QImage& image,
                                      QImageIOHandler::Transformations transformation) {
    WriteFile("tall.tif", Encode(image, "tiff", -1, transformation));
    QImageReader qtReader("tall.tif");
    qtReader.setAutoTransform(true);
    const QImage turned = qtReader.read().convertToFormat(QImage::Format_BGR888);
    const std::unique_ptr<TBitmap> bitmap = ReadPictureFile("tall.tif");
    ASSERT_EQ(bitmap->Width(), turned.width());
    ASSERT_EQ(bitmap->Height(), turned.height());
    for (int y = 0; y < turned.height(); ++y) {
      ASSERT_EQ(std::memcmp(bitmap->ScanLine(y), turned.constScanLine(y),
                            static_cast<std::size_t>(turned.width()) * 3),
                0)
          << "row " << y;
    }
  }
};

struct FormatCase {
  const char* name;
  Bytes (*make)();
  Rows expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.name;
}

class PictureFormatTest : public PictureFileTest, public testing::WithParamInterface<FormatCase> {};

// Pixels as (red, green, blue, alpha), straight unless the format says premultiplied.
const FormatCase kFormatCases[] = {
    {"PngOpaque",
     [] {
       return Encode(
           ImageOf<QRgb>(QImage::Format_RGB32, 3,
                         {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0, 0xFFD0E0F0, 0xFF00FF00}),
           "png");
     },
     {"102030 405060 708090", "a0b0c0 d0e0f0 00ff00"}},
    // c a / 255 + 255 (255 - a) / 255, rounded: truncating would give 010203 for the fifth.
    {"PngAlphaOverWhite",
     [] {
       return Encode(
           ImageOf<QRgb>(QImage::Format_ARGB32, 4,
                         {qRgba(0, 0, 0, 128), qRgba(255, 0, 0, 0), qRgba(100, 50, 200, 51),
                          qRgba(10, 20, 30, 255), qRgba(1, 2, 3, 254), qRgba(0, 255, 0, 128),
                          qRgba(255, 255, 255, 1), qRgba(0, 0, 255, 255)}),
           "png");
     },
     {"7f7f7f ffffff e0d6f4 0a141e", "020304 7fff7f ffffff 0000ff"}},
    // v / 257 rounded: 128 -> 0, 129 -> 1, 385 -> 1, 386 -> 2 (Qt's own reduction gives 128 -> 1).
    {"Png16Bit",
     [] {
       return Encode(ImageOf<QRgba64>(QImage::Format_RGBX64, 3,
                                      {QRgba64::fromRgba64(128, 129, 65535, 65535),
                                       QRgba64::fromRgba64(32896, 32767, 32768, 65535),
                                       QRgba64::fromRgba64(32640, 385, 386, 65535)}),
                     "png");
     },
     {"0001ff 807f80 7f0102"}},
    // Laid over white in 16 bits, then rounded once.
    {"Png16BitAlpha",
     [] {
       return Encode(ImageOf<QRgba64>(QImage::Format_RGBA64, 3,
                                      {QRgba64::fromRgba64(0, 0, 0, 32768),
                                       QRgba64::fromRgba64(32896, 12345, 0, 54321),
                                       QRgba64::fromRgba64(65535, 0, 12345, 32768)}),
                     "png");
     },
     {"7f7f7f 96532c ff7f98"}},
    // A transparent colour (tRNS): exactly that 16-bit colour is white, and every other pixel is
    // opaque and rounded, also one a unit away from it in a single channel.
    {"Png16BitTransparentColour",
     [] {
       return WithPngChunk(
           Encode(ImageOf<QRgba64>(QImage::Format_RGBX64, 3,
                                   {QRgba64::fromRgba64(0x1234, 0x5678, 0x9ABC, 65535),
                                    QRgba64::fromRgba64(0x1235, 0x5678, 0x9ABC, 65535),
                                    QRgba64::fromRgba64(0x1234, 0x5678, 0x9ABD, 65535),
                                    QRgba64::fromRgba64(128, 129, 65535, 65535),
                                    QRgba64::fromRgba64(0x1234, 0x5678, 0x9ABC, 65535),
                                    QRgba64::fromRgba64(32640, 385, 386, 65535)}),
                  "png"),
           "tRNS", {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC});
     },
     {"ffffff 12569a 12569a", "0001ff ffffff 7f0102"}},
    {"Png16BitTransparentWhite",
     [] {
       return WithPngChunk(Encode(ImageOf<QRgba64>(QImage::Format_RGBX64, 2,
                                                   {QRgba64::fromRgba64(65535, 65535, 65535, 65535),
                                                    QRgba64::fromRgba64(1000, 30000, 60000, 65535),
                                                    QRgba64::fromRgba64(65535, 0, 0, 65535),
                                                    QRgba64::fromRgba64(0, 0, 0, 65535)}),
                                  "png"),
                           "tRNS", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
     },
     {"ffffff 0475e9", "ff0000 000000"}},
    {"PngGrey",
     [] {
       return Encode(ImageOf<std::uint8_t>(QImage::Format_Grayscale8, 3, {0, 0x40, 0xFF}), "png");
     },
     {"000000 404040 ffffff"}},
    {"PngGrey16Bit",
     [] {
       return Encode(
           ImageOf<std::uint16_t>(QImage::Format_Grayscale16, 4, {128, 129, 32896, 65535}), "png");
     },
     {"000000 010101 808080 ffffff"}},
    {"PngPaletteWithTransparency",
     [] {
       return Encode(ImageOf<std::uint8_t>(QImage::Format_Indexed8, 3, {0, 1, 2, 3, 3, 1},
                                           {qRgba(255, 0, 0, 128), qRgb(0, 255, 0),
                                            qRgba(0, 0, 0, 0), qRgb(16, 32, 48)}),
                     "png");
     },
     {"ff7f7f 00ff00 ffffff", "102030 102030 00ff00"}},
    // Qt reads a PNG that lacks the end chunk's CRC; the chunk lengths are all within the file.
    {"PngWithoutItsLastCrc",
     [] {
       const Bytes png =
           Encode(ImageOf<QRgb>(QImage::Format_RGB32, 2, {0xFF102030, 0xFF405060}), "png");
       return Cut(png, png.size() - 4);
     },
     {"102030 405060"}},
    // One bit a pixel, across a byte boundary.
    {"PngOneBit",
     [] {
       QImage image(10, 1, QImage::Format_Mono);
       image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
       for (int x = 0; x < 10; ++x) {
         image.setPixel(x, 0, x % 3 == 0 ? 1 : 0);
       }
       return Encode(image, "png");
     },
     {"ffffff 000000 000000 ffffff 000000 000000 ffffff 000000 000000 ffffff"}},
    // Flat 8 x 8 blocks of grey at the highest quality decode exactly.
    {"JpegGrey",
     [] {
       return Encode(GreyBlocks({{200, 50}}), "jpeg", 100);
     },
     Rows(8, Run("c8c8c8", 8) + " " + Run("323232", 8))},
    {"Bmp24Bit",
     [] {
       return Encode(
           ImageOf<QRgb>(QImage::Format_RGB32, 3,
                         {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0, 0xFFD0E0F0, 0xFF00FF00}),
           "bmp");
     },
     {"102030 405060 708090", "a0b0c0 d0e0f0 00ff00"}},
    {"BmpPalette",
     [] {
       return Encode(ImageOf<std::uint8_t>(QImage::Format_Indexed8, 3, {2, 0, 1},
                                           {qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9)}),
                     "bmp");
     },
     {"070809 010203 040506"}},
    {"BmpAlpha",
     [] {
       return MakeAlphaBmp(2, 2, {0x80000000, 0x00FF0000, 0xFF102030, 0x336432C8});
     },
     {"7f7f7f ffffff", "102030 e0d6f4"}},
    {"BmpTopDown",
     [] {
       return MakeTopDownBmp(3, 2, {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x00FF00});
     },
     {"102030 405060 708090", "a0b0c0 d0e0f0 00ff00"}},
    {"BmpRle8",
     [] {
       return MakeRle8Bmp(5, 2, {0x112233, 0x445566, 0x778899, 0xAABBCC},
                          {// bottom row: three of 1, two of 2, end of row
                           3, 1, 2, 2, 0, 0,
                           // top row: five stored as they are, padded; end of picture
                           0, 5, 0, 1, 2, 3, 0, 0, 0, 1});
     },
     {"112233 445566 778899 aabbcc 112233", "445566 445566 445566 778899 778899"}},
    // Index 3 is transparent; the second frame is not shown.
    {"GifFirstFrame",
     [] {
       return MakeGif(4, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0x123456},
                      {{0, 1, 2, 3, 3, 2, 1, 0}, {0, 0, 0, 0, 0, 0, 0, 0}}, 3);
     },
     {"ff0000 00ff00 0000ff ffffff", "ffffff 0000ff 00ff00 ff0000"}},
    // Qt measures the first frame but draws it on the logical screen, filled with the
    // background colour (index 0).
    {"GifFrameOnALargerScreen",
     [] {
       return MakeGifOnScreen(2010, 3, 2, 1, {0x102030, 0x405060}, {{1, 0}}, -1);
     },
     {"405060 102030 " + Run("102030", 2008), Run("102030", 2010), Run("102030", 2010)}},
    // Quality 100 is lossless.
    {"WebpLosslessAlpha",
     [] {
       return Encode(
           ImageOf<QRgb>(QImage::Format_ARGB32, 3,
                         {qRgba(100, 50, 200, 51), qRgba(0, 0, 0, 128), qRgba(10, 20, 30, 255)}),
           "webp", 100);
     },
     {"e0d6f4 7f7f7f 0a141e"}},
    {"TiffOpaque",
     [] {
       return Encode(
           ImageOf<QRgb>(QImage::Format_RGB32, 3,
                         {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0, 0xFFD0E0F0, 0xFF00FF00}),
           "tiff");
     },
     {"102030 405060 708090", "a0b0c0 d0e0f0 00ff00"}},
    // TIFF stores alpha premultiplied: c + 255 - a.
    {"TiffPremultipliedAlpha",
     [] {
       return Encode(ImageOf<QRgb>(QImage::Format_ARGB32_Premultiplied, 3,
                                   {0x80400080, 0x00000000, 0xFF010203}),
                     "tiff");
     },
     {"bf7fff ffffff 010203"}},
    {"Tiff16BitAlpha",
     [] {
       return Encode(ImageOf<QRgba64>(QImage::Format_RGBA64, 2,
                                      {QRgba64::fromRgba64(0, 0, 0, 32768),
                                       QRgba64::fromRgba64(32896, 12345, 65535, 65535)}),
                     "tiff");
     },
     {"7f7f7f 8030ff"}},
    // 16-bit premultiplied: c + 65535 - a, then rounded.
    {"Tiff16BitPremultipliedAlpha",
     [] {
       return Encode(ImageOf<QRgba64>(QImage::Format_RGBA64_Premultiplied, 2,
                                      {QRgba64::fromRgba64(16448, 0, 32768, 32768),
                                       QRgba64::fromRgba64(0, 0, 0, 0)}),
                     "tiff");
     },
     {"bf7fff ffffff"}},
    {"TiffGrey16Bit",
     [] {
       return Encode(ImageOf<std::uint16_t>(QImage::Format_Grayscale16, 3, {385, 386, 65535}),
                     "tiff");
     },
     {"010101 020202 ffffff"}},
    {"TiffPalette",
     [] {
       return Encode(ImageOf<std::uint8_t>(QImage::Format_Indexed8, 2, {1, 0},
                                           {qRgb(9, 8, 7), qRgb(200, 100, 50)}),
                     "tiff");
     },
     {"c86432 090807"}},
    // Floating-point channels: 0.25 and 0.75 round to 64 and 191; alpha 0 is white.
    {"TiffFloat",
     [] {
       QImage image(2, 1, QImage::Format_RGBA32FPx4);
       image.setPixelColor(0, 0, QColor::fromRgbF(0.25f, 0.75f, 1.0f, 1.0f));
       image.setPixelColor(1, 0, QColor::fromRgbF(1.0f, 0.0f, 0.0f, 0.0f));
       return Encode(image, "tiff");
     },
     {"40bfff ffffff"}},
};

}  // namespace

TEST_P(PictureFormatTest, ReadsEveryPixel) {
  const FormatCase& c = GetParam();
  WriteFile("picture", c.make());
  const std::unique_ptr<TBitmap> bitmap = ReadPictureFile("picture");
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->PixelFormat(), TPixelFormat::pf24bit);
  EXPECT_EQ(RowsOf(*bitmap), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureFormatTest, testing::ValuesIn(kFormatCases),
                         [](const testing::TestParamInfo<FormatCase>& param) {
                           return std::string(param.param.name);
                         });

// Colour JPEG is lossy even at the highest quality: the colour is stored at half resolution and
// the decoder's smooth upsampling blends the pixels on either side of a colour edge; the colour
// transform rounds by a unit or two. So flat 16 x 16 blocks are compared away from their edges,
// within that rounding.
TEST_F(PictureFileTest, ColourJpegComesBackWithinRounding) {
  const QRgb colours[2][2] = {{qRgb(200, 30, 40), qRgb(10, 180, 90)},
                              {qRgb(20, 40, 220), qRgb(250, 250, 250)}};
  QImage image(32, 32, QImage::Format_RGB32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      image.setPixel(x, y, colours[y / 16][x / 16]);
    }
  }
  WriteFile("colour.jpg", Encode(image, "jpeg", 100));
  const std::unique_ptr<TBitmap> bitmap = ReadPictureFile("colour.jpg");
  ASSERT_EQ(bitmap->Width(), 32);
  ASSERT_EQ(bitmap->Height(), 32);
  int worst = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (x % 16 < 2 || x % 16 > 13 || y % 16 < 2 || y % 16 > 13) {
        continue;
      }
      const QRgb want = colours[y / 16][x / 16];
      const std::uint8_t* got = bitmap->ScanLine(y) + 3 * x;
      worst = std::max({worst, std::abs(got[2] - qRed(want)), std::abs(got[1] - qGreen(want)),
                        std::abs(got[0] - qBlue(want))});
    }
  }
  EXPECT_LE(worst, 2);
}

namespace {

// A 3 x 2 picture of six colours, named a to f row by row.
const QRgb kLetters[] = {0xFF0000AA, 0xFF0000BB, 0xFF0000CC, 0xFF0000DD, 0xFF0000EE, 0xFF0000FF};

std::string LettersOf(const TBitmap& bitmap) {
  std::string text;
  for (int y = 0; y < bitmap.Height(); ++y) {
    text += y == 0 ? "" : "/";
    for (int x = 0; x < bitmap.Width(); ++x) {
      text += static_cast<char>('a' + (bitmap.ScanLine(y)[3 * x] - 0xAA) / 0x11);
    }
  }
  return text;
}

}  // namespace

// Mirror is left to right, flip top to bottom, and the quarter turn is clockwise after both.
TEST_F(PictureFileTest, TiffOrientationTurnsThePicture) {
  struct Case {
    QImageIOHandler::Transformations orientation;
    const char* expected;
  };
  const Case cases[] = {
      {QImageIOHandler::TransformationNone, "abc/def"},
      {QImageIOHandler::TransformationMirror, "cba/fed"},
      {QImageIOHandler::TransformationFlip, "def/abc"},
      {QImageIOHandler::TransformationRotate180, "fed/cba"},
      {QImageIOHandler::TransformationRotate90, "da/eb/fc"},
      {QImageIOHandler::TransformationMirrorAndRotate90, "fc/eb/da"},
      {QImageIOHandler::TransformationFlipAndRotate90, "ad/be/cf"},
      {QImageIOHandler::TransformationRotate270, "cf/be/ad"},
  };
  const QImage letters =
      ImageOf<QRgb>(QImage::Format_RGB32, 3, {std::begin(kLetters), std::end(kLetters)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    WriteFile("turned.tif", Encode(letters, "tiff", -1, c.orientation));
    EXPECT_EQ(LettersOf(*ReadPictureFile("turned.tif")), c.expected);
  }
}

// Pictures taller than the rows converted at a time, in every orientation, against Qt's own
// turning of the same file: a narrow one, and one of 3.2 million pixels, which is shared out
// between three threads (on a machine with as many cores) in parts of unequal size.
TEST_F(PictureFileTest, OrientationMatchesQtOnTallPictures) {
  for (const QSize size : {QSize(5, 37), QSize(2000, 1601)}) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        image.setPixel(x, y, qRgb(x & 255, (x >> 8) * 16 + (y >> 8), y & 255));
      }
    }
    for (int orientation = 0; orientation < 8; ++orientation) {
      SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                   ", orientation " + std::to_string(orientation));
      ExpectTurnedAsQtTurnsIt(image, QImageIOHandler::Transformations(orientation));
    }
  }
}

TEST_F(PictureFileTest, JpegExifOrientationTurnsThePicture) {
  const Bytes jpeg = Encode(GreyBlocks({{200, 50}}), "jpeg", 100);
  struct Case {
    int exif;
    Rows expected;
  };
  const Case cases[] = {
      {1, {"200 50"}},
      {3, {"50 200"}},     // a half turn
      {6, {"200", "50"}},  // a quarter turn clockwise
      {8, {"50", "200"}},  // a quarter turn anticlockwise
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exif);
    WriteFile("photo.jpg", WithExifOrientation(jpeg, c.exif));
    EXPECT_EQ(BlocksOf(*ReadPictureFile("photo.jpg")), c.expected);
  }
}

// Each EXIF orientation, recorded in a PNG's eXIf chunk or a WebP's EXIF chunk, which Qt's readers
// pass over.
TEST_F(PictureFileTest, ExifOrientationTurnsPngAndWebpPictures) {
  struct Case {
    int exif;
    const char* expected;
  };
  const Case cases[] = {
      {1, "abc/def"},  {2, "cba/fed"},  {3, "fed/cba"},  {4, "def/abc"}, {5, "ad/be/cf"},
      {6, "da/eb/fc"}, {7, "fc/eb/da"}, {8, "cf/be/ad"}, {9, "abc/def"},  // not an orientation: as
                                                                          // stored
  };
  const QImage letters =
      ImageOf<QRgb>(QImage::Format_RGB32, 3, {std::begin(kLetters), std::end(kLetters)});
  const Bytes png = Encode(letters, "png");
  const Bytes webp = Encode(letters, "webp", 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exif);
    WriteFile("turned.png", WithPngChunk(png, "eXIf", MakeExif(c.exif)));
    EXPECT_EQ(LettersOf(*ReadPictureFile("turned.png")), c.expected) << "PNG";
    WriteFile("turned.webp", WithWebpExif(webp, 3, 2, MakeExif(c.exif)));
    EXPECT_EQ(LettersOf(*ReadPictureFile("turned.webp")), c.expected) << "WebP";
  }
}

TEST_F(PictureFileTest, TheFormatIsToldByTheContent) {
  WriteFile("really-a-bmp.png",
            Encode(ImageOf<QRgb>(QImage::Format_RGB32, 1, {0xFF123456}), "bmp"));
  EXPECT_EQ(RowsOf(*ReadPictureFile("really-a-bmp.png")), Rows{"123456"});
}

// More after the first picture does not make a file damaged.
TEST_F(PictureFileTest, DataAfterThePictureIsIgnored) {
  Bytes jpeg = Encode(GreyBlocks({{200, 50}}), "jpeg", 100);
  jpeg.insert(jpeg.end(), 300, 0x55);
  WriteFile("trailer.jpg", jpeg);
  EXPECT_EQ(BlocksOf(*ReadPictureFile("trailer.jpg")), Rows{"200 50"});

  // A GIF cut right after its first frame, before the second and the trailer.
  const Bytes gif = MakeGif(2, 1, {0x102030, 0x405060}, {{0, 1}, {1, 1}}, -1);
  const Bytes oneFrame = MakeGif(2, 1, {0x102030, 0x405060}, {{0, 1}}, -1);
  WriteFile("first.gif", Cut(gif, oneFrame.size() - 1));
  EXPECT_EQ(RowsOf(*ReadPictureFile("first.gif")), Rows{"102030 405060"});
}

// A simple WebP of two opaque pixels, 0a141e and c86432.
Bytes TwoPixelWebp() {
  return Encode(ImageOf<QRgb>(QImage::Format_RGB32, 2, {0xFF0A141E, 0xFFC86432}), "webp", 100);
}

TEST_F(PictureFileTest, TooLargeIsRefusedFromTheHeader) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* size;
  };
  const Case cases[] = {
      {"huge.png", MakePngStart(20000, 20000), "20000 x 20000"},
      {"wide.png", MakePngStart(16385, 16384), "16385 x 16384"},
      {"square.png", MakePngStart(2147483647, 2147483647), "2147483647 x 2147483647"},
      {"huge.bmp", MakeBmpHeaders(20000, 20000), "20000 x 20000"},
      // Qt measures the first frame, 1 x 1, and draws it on the screen.
      {"screen.gif", MakeGifOnScreen(65535, 65535, 1, 1, {0x102030}, {{0}}, -1), "65535 x 65535"},
      {"canvas.webp", MakeAnimatedWebp(20000, 20000, TwoPixelWebp(), 2, 1), "20000 x 20000"},
      // At the limit the size is allowed; only then the missing pixels show.
      {"limit.png", MakePngStart(16384, 16384), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(c.name, c.bytes);
    EXPECT_EQ(Refusal(c.name),
              CannotOpen(c.name, c.size ? "the picture is too large: " + std::string(c.size) +
                                              " pixels (at most 268435456)."
                                        : std::string("the file is truncated or damaged")));
  }
}

// With the address space capped far below the 1.6 GB the decoded picture would need (and the
// 1.2 GB of its bitmap), the refusal still comes with its own message, not one of running out
// of memory. The sanitizer reserves terabytes of address space up front, so there the cap
// cannot be set.
TEST_F(PictureFileTest, TooLargeIsRefusedWithoutAllocatingThePixels) {
  WriteFile("huge.png", MakePngStart(20000, 20000));
  // Qt's readers are loaded before the cap.
  ASSERT_FALSE(PictureFileFilter().empty());
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "address space cannot be capped under AddressSanitizer";
#else
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  statm >> pages;
  const std::uint64_t used = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_AS, &previous), 0);
  rlimit capped = previous;
  capped.rlim_cur = used + (std::uint64_t{512} << 20);
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &capped), 0);
  const std::string message = Refusal("huge.png");
  ::setrlimit(RLIMIT_AS, &previous);
  EXPECT_EQ(message,
            CannotOpen("huge.png",
                       "the picture is too large: 20000 x 20000 pixels (at most 268435456)."));
#endif
}

// 2^28 pixels open: Qt's reader would refuse the 256 MiB decoded picture by default.
TEST_F(PictureFileTest, PictureAtTheLimitOpens) {
  QImage image(16384, 16384, QImage::Format_Grayscale8);
  image.fill(0x40);
  image.scanLine(0)[16383] = 0x80;
  image.scanLine(16383)[0] = 0xC0;
  {
    QImageWriter writer("limit.png", "png");
    writer.setCompression(11);  // zlib's fastest level
    ASSERT_TRUE(writer.write(image)) << writer.errorString().toStdString();
  }
  image = QImage();
  ExpectLargePicture("limit.png", 16384, 16384,
                     {{0, 0, TColor::FromChannels(0x40, 0x40, 0x40)},
                      {16383, 0, TColor::FromChannels(0x80, 0x80, 0x80)},
                      {0, 16383, TColor::FromChannels(0xC0, 0xC0, 0xC0)},
                      {16383, 16383, TColor::FromChannels(0x40, 0x40, 0x40)}});
}

// Every decoder that would show a picture cut short with made-up rows is caught, as are those
// that fail by themselves.
TEST_F(PictureFileTest, TruncatedOrDamagedFilesAreRefused) {
  QImage noise(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < noise.height(); ++y) {
    for (int x = 0; x < noise.width(); ++x) {
      noise.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * y) & 255, (x * 5 + y * 91) & 255));
    }
  }
  const Bytes png = Encode(noise, "png");
  const Bytes jpeg = Encode(noise, "jpeg", 90);
  const Bytes bmp = Encode(noise, "bmp");
  const Bytes webp = Encode(noise, "webp", 100);
  const Bytes tiff = Encode(noise, "tiff");
  const Bytes transparent16 = WithPngChunk(
      Encode(noise.convertToFormat(QImage::Format_RGBX64), "png"), "tRNS", {0, 0, 0, 0, 0, 0});
  const Bytes rle =
      MakeRle8Bmp(5, 2, {0x112233, 0x445566}, {3, 1, 2, 0, 0, 0, 0, 5, 0, 1, 0, 1, 0, 0, 0, 1});
  std::vector<std::uint8_t> indices(40 * 30);
  for (std::size_t i = 0; i < indices.size(); ++i) {
    indices[i] = static_cast<std::uint8_t>(i % 7);
  }
  const Bytes gif = MakeGif(40, 30, {0x102030, 0x405060}, {indices}, -1);
  Bytes badCrc = png;
  badCrc[30] ^= 0x01;  // inside the header chunk
  // The decoder meets the end marker in the middle of the picture's data.
  Bytes markedEnd = Cut(jpeg, jpeg.size() * 3 / 4);
  markedEnd.insert(markedEnd.end(), {0xFF, 0xD9});
  const Bytes topDown = MakeTopDownBmp(3, 2, {1, 2, 3, 4, 5, 6});

  struct Case {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"cut.png", Cut(png, png.size() * 3 / 4)},
      {"cut.jpg", Cut(jpeg, jpeg.size() * 3 / 4)},
      {"header-only.jpg", Cut(jpeg, 300)},
      {"cut.bmp", Cut(bmp, bmp.size() - 1)},
      {"cut-rle.bmp", Cut(rle, rle.size() - 2)},
      {"cut-gif.gif", Cut(gif, gif.size() / 2)},
      {"cut-gif-end.gif", Cut(gif, gif.size() - 2)},
      {"cut.webp", Cut(webp, webp.size() / 2)},
      {"cut.tif", Cut(tiff, tiff.size() - 10)},
      {"bad-crc.png", badCrc},
      {"signature-only.png", Cut(png, 8)},
      {"cut-marked-end.jpg", markedEnd},
      {"cut-top-down.bmp", Cut(topDown, topDown.size() - 1)},
      {"cut-transparent16.png", Cut(transparent16, transparent16.size() * 3 / 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(c.name, c.bytes);
    EXPECT_EQ(Refusal(c.name), CannotOpen(c.name, "the file is truncated or damaged"));
  }
}

TEST_F(PictureFileTest, UnreadableFilesNameTheirFullPathAndReason) {
  WriteFile("notes.txt", {'h', 'e', 'l', 'l', 'o', '\n'});
  WriteFile("empty.png", {});
  fs::create_directory("folder.png");
  ASSERT_EQ(::mkfifo("pipe.png", 0600), 0) << std::strerror(errno);
  struct Case {
    std::string name;
    std::string shownAs;
    std::string reason;
  };
  const Case cases[] = {
      {"missing.png", "missing.png", "no such file or directory"},
      {"notes.txt/picture.png", "notes.txt/picture.png", "not a directory"},
      {"folder.png", "folder.png", "is a directory"},
      {"pipe.png", "pipe.png", "not a regular file"},
      {"empty.png", "empty.png", "the file is empty"},
      {"notes.txt", "notes.txt", "not a picture in a format ShadeCube reads"},
      {"folder.png/../notes.txt", "notes.txt", "not a picture in a format ShadeCube reads"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Refusal(c.name), CannotOpen(c.shownAs, c.reason));
  }
}

// Tests run as root, who may read anything: the read runs in a child that gives up root first.
TEST_F(PictureFileTest, FileWithoutReadPermissionIsRefused) {
  WriteFile("private.png", Encode(ImageOf<QRgb>(QImage::Format_RGB32, 1, {0xFF123456}), "png"));
  fs::permissions("private.png", fs::perms::owner_write);
  fs::permissions(Directory(), fs::perms::all, fs::perm_options::add);
  EXPECT_EQ(ReadInChild("private.png", true).message,
            CannotOpen("private.png", "permission denied"));
}

// A chunk declaring more bytes than the file holds is refused before the decoder sets them
// aside (2 GiB for text chunks).
TEST_F(PictureFileTest, ChunkRunningPastTheEndIsRefusedWithoutItsMemory) {
  // Qt's readers are loaded before the read is measured.
  ASSERT_FALSE(PictureFileFilter().empty());
  for (const char* type : {"tEXt", "zTXt", "quUx"}) {
    SCOPED_TRACE(type);
    WriteFile("text.png", MakePngWithOverlongChunk(type, 50));
    const ChildRead read = ReadInChild("text.png", false);
    EXPECT_EQ(read.message, CannotOpen("text.png", "the file is truncated or damaged"));
    EXPECT_GE(read.peakGrowth, 0);
    EXPECT_LT(read.peakGrowth, std::int64_t{64} << 20);
  }
}

// Qt's WebP reader sets the canvas aside when it is asked the size, before the read allows it
// more than its default limit (128 MiB; this canvas needs 137 MiB).
TEST_F(PictureFileTest, AnimatedWebpOnALargeCanvasOpens) {
  WriteFile("canvas.webp", MakeAnimatedWebp(6000, 6000, TwoPixelWebp(), 2, 1));
  // Around the frame, the transparent canvas over white.
  ExpectLargePicture("canvas.webp", 6000, 6000,
                     {{0, 0, TColor::FromChannels(0x0A, 0x14, 0x1E)},
                      {1, 0, TColor::FromChannels(0xC8, 0x64, 0x32)},
                      {2, 0, TColor::FromChannels(0xFF, 0xFF, 0xFF)},
                      {5999, 5999, TColor::FromChannels(0xFF, 0xFF, 0xFF)}});
}

// Valid files of variants Qt's readers do not decode.
TEST_F(PictureFileTest, VariantsQtCannotReadAreNamed) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* format;
  };
  const Case cases[] = {
      // libpng's limit of 1,000,000 pixels a side, which Qt's reader does not lift.
      {"wide.png", MakeGreyPng(1000001, 1, 0x40), "PNG"},
      {"long.png", MakeGreyPng(2000000, 100, 0x40), "PNG"},
      {"screen.gif", MakeGifOnScreen(16384, 16384, 1, 1, {0x102030}, {{0}}, -1), "GIF"},
      {"tiled.tif", MakeTiledTiff(0x102030), "TIFF"},
      {"cmyk.tif", MakeCmyk16Tiff(4, 2), "TIFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(c.name, c.bytes);
    EXPECT_EQ(Refusal(c.name), CannotOpen(c.name, "this kind of " + std::string(c.format) +
                                                      " picture is not supported"));
  }
}

TEST_F(PictureFileTest, FilterNamesEveryFormatQtReadsHere) {
  EXPECT_EQ(PictureFileFilter(), "Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff)");
}
