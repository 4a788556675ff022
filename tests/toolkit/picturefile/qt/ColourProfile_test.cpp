#include "toolkit/picturefile/qt/ColourProfile.h"
#include "tests/support/EncodedPicture.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/WorkDirectory.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/picturefile/PictureFile.h"
#include "toolkit/picturefile/qt/BitmapFromImage.h"

#include <QColorSpace>
#include <QImage>
#include <QList>
#include <QRgba64>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

// Pictures with an embedded colour profile are converted to sRGB as they are opened; all others
// keep the values their files store.

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Channels = std::array<double, 3>;

// Linear RGB to CIE XYZ (D65) of the two wide spaces, as their publishers give them: SMPTE EG
// 432-1 for Display P3, the Adobe RGB (1998) colour image encoding for Adobe RGB.
constexpr Matrix kDisplayP3ToXyz = {{{0.4865709, 0.2656677, 0.1982173},
                                     {0.2289746, 0.6917385, 0.0792869},
                                     {0.0000000, 0.0451134, 1.0439444}}};
constexpr Matrix kAdobeRgbToXyz = {
    {{0.57667, 0.18556, 0.18823}, {0.29734, 0.62736, 0.07529}, {0.02703, 0.07069, 0.99134}}};
// CIE XYZ (D65) to linear sRGB, IEC 61966-2-1.
constexpr Matrix kXyzToSrgb = {
    {{3.2406, -1.5372, -0.4986}, {-0.9689, 1.8758, 0.0415}, {0.0557, -0.2040, 1.0570}}};

// The sRGB curve, which Display P3 shares.
double SrgbToLinear(double v) {
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double LinearToSrgb(double v) {
  return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}
double AdobeRgbToLinear(double v) {
  return std::pow(v, 563.0 / 256.0);
}

struct WideSpace {
  const char* name;
  QColorSpace::NamedColorSpace qt;
  const Matrix* toXyz;
  double (*toLinear)(double);
  // What the opened picture says it was converted from: the description Qt's writer gives the
  // profile it embeds.
  const char* description;
};

const WideSpace kDisplayP3 = {"DisplayP3", QColorSpace::DisplayP3, &kDisplayP3ToXyz, SrgbToLinear,
                              "Display P3"};
const WideSpace kAdobeRgb = {"AdobeRgb", QColorSpace::AdobeRgb, &kAdobeRgbToXyz, AdobeRgbToLinear,
                             "Adobe RGB"};

Channels Times(const Matrix& m, const Channels& v) {
  Channels out{};
  for (std::size_t row = 0; row < 3; ++row) {
    out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
  }
  return out;
}

// The sRGB pixel of a colour of the wide space, channels 0 to 1; out of gamut clipped.
QRgb ToSrgb(const WideSpace& space, Channels wide) {
  for (double& channel : wide) {
    channel = space.toLinear(channel);
  }
  const Channels srgb = Times(kXyzToSrgb, Times(*space.toXyz, wide));
  std::array<int, 3> out{};
  for (std::size_t i = 0; i < 3; ++i) {
    out[i] = static_cast<int>(std::lround(255 * LinearToSrgb(std::clamp(srgb[i], 0.0, 1.0))));
  }
  return qRgb(out[0], out[1], out[2]);
}

QRgb ToSrgb(const WideSpace& space, QRgb wide) {
  return ToSrgb(space, {qRed(wide) / 255.0, qGreen(wide) / 255.0, qBlue(wide) / 255.0});
}

QRgb PixelOf(const TBitmap& bitmap, int x, int y) {
  const std::uint8_t* pixel = bitmap.ScanLine(y) + 3 * x;
  return qRgb(pixel[2], pixel[1], pixel[0]);
}

// The largest difference of a channel between two pixels.
int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// Primaries, their mixtures, greys and colours of every kind, in and out of sRGB's gamut.
const std::vector<QRgb> kColours = {
    qRgb(255, 0, 0),    qRgb(0, 255, 0),     qRgb(0, 0, 255),     qRgb(255, 255, 255),
    qRgb(0, 0, 0),      qRgb(128, 128, 128), qRgb(200, 150, 100), qRgb(30, 60, 90),
    qRgb(250, 20, 120), qRgb(10, 240, 30),   qRgb(255, 255, 0),   qRgb(3, 2, 1),
};

QImage ColoursImage(QImage::Format format) {
  QImage image(4, 3, format);
  for (int i = 0; i < 12; ++i) {
    image.setPixel(i % 4, i / 4, kColours[static_cast<std::size_t>(i)]);
  }
  return image;
}

QImage Tagged(QImage image, QColorSpace::NamedColorSpace space) {
  image.setColorSpace(QColorSpace(space));
  return image;
}

class ColourProfileTest : public WorkDirectoryTest {
protected:
  static TOpenedPicture Open(const Bytes& bytes) {
    WriteFile("picture", bytes);
    return OpenPictureFile("picture");
  }
};

struct ConversionCase {
  const char* format;
  const WideSpace* space;
};

void PrintTo(const ConversionCase& c, std::ostream* os) {
  *os << c.format << " " << c.space->name;
}

class ConversionTest : public ColourProfileTest,
                       public testing::WithParamInterface<ConversionCase> {};

// Each pixel within a unit of the published conversion: Qt converts through the profile
// connection space in fixed-point steps.
TEST_P(ConversionTest, WidePicturesAreConvertedToSrgb) {
  const ConversionCase& c = GetParam();
  const TOpenedPicture opened =
      Open(Encode(Tagged(ColoursImage(QImage::Format_RGB32), c.space->qt), c.format, 100));
  EXPECT_EQ(opened.convertedFrom, c.space->description);
  ASSERT_EQ(opened.bitmap->Width(), 4);
  ASSERT_EQ(opened.bitmap->Height(), 3);
  for (int i = 0; i < 12; ++i) {
    const QRgb want = ToSrgb(*c.space, kColours[static_cast<std::size_t>(i)]);
    const QRgb got = PixelOf(*opened.bitmap, i % 4, i / 4);
    EXPECT_LE(Distance(got, want), 1) << std::hex << kColours[static_cast<std::size_t>(i)]
                                      << " became " << got << " instead of " << want;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, ConversionTest,
    testing::Values(ConversionCase{"png", &kDisplayP3}, ConversionCase{"png", &kAdobeRgb},
                    ConversionCase{"webp", &kDisplayP3}, ConversionCase{"webp", &kAdobeRgb},
                    ConversionCase{"tiff", &kDisplayP3}, ConversionCase{"tiff", &kAdobeRgb}),
    [](const testing::TestParamInfo<ConversionCase>& param) {
      return std::string(param.param.format) + param.param.space->name;
    });

// JPEG is lossy: the same pixels stored without the profile are read as they are, and the
// profile's picture is their conversion.
TEST_F(ColourProfileTest, JpegIsConvertedFromItsOwnDecodedValues) {
  QImage blocks(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < blocks.height(); ++y) {
    for (int x = 0; x < blocks.width(); ++x) {
      blocks.setPixel(x, y, kColours[static_cast<std::size_t>(y / 16 * 4 + x / 16)]);
    }
  }
  const TOpenedPicture plain = Open(Encode(blocks, "jpeg", 100));
  EXPECT_EQ(plain.convertedFrom, "");
  for (const WideSpace* space : {&kDisplayP3, &kAdobeRgb}) {
    SCOPED_TRACE(space->name);
    const TOpenedPicture converted = Open(Encode(Tagged(blocks, space->qt), "jpeg", 100));
    EXPECT_EQ(converted.convertedFrom, space->description);
    int worst = 0;
    for (int y = 0; y < blocks.height(); ++y) {
      for (int x = 0; x < blocks.width(); ++x) {
        worst = std::max(worst, Distance(PixelOf(*converted.bitmap, x, y),
                                         ToSrgb(*space, PixelOf(*plain.bitmap, x, y))));
      }
    }
    EXPECT_LE(worst, 1);
  }
}

// 16-bit channels are converted before they are rounded to 8 bits.
TEST_F(ColourProfileTest, SixteenBitPicturesAreConvertedAtFullDepth) {
  const std::vector<QRgba64> wide = {
      QRgba64::fromRgba64(65535, 0, 0, 65535), QRgba64::fromRgba64(12345, 54321, 32768, 65535),
      QRgba64::fromRgba64(257, 514, 771, 65535), QRgba64::fromRgba64(40000, 40000, 40000, 65535)};
  QImage image(4, 1, QImage::Format_RGBX64);
  std::copy(wide.begin(), wide.end(), reinterpret_cast<QRgba64*>(image.scanLine(0)));
  const TOpenedPicture opened = Open(Encode(Tagged(image, QColorSpace::DisplayP3), "png"));
  EXPECT_EQ(opened.convertedFrom, "Display P3");
  for (int x = 0; x < 4; ++x) {
    const QRgba64 pixel = wide[static_cast<std::size_t>(x)];
    const QRgb want = ToSrgb(
        kDisplayP3, {pixel.red() / 65535.0, pixel.green() / 65535.0, pixel.blue() / 65535.0});
    EXPECT_LE(Distance(PixelOf(*opened.bitmap, x, 0), want), 1) << x;
  }
}

// A palette picture's colours are converted, each pixel with its entry.
TEST_F(ColourProfileTest, PalettePicturesAreConverted) {
  QImage image(12, 1, QImage::Format_Indexed8);
  image.setColorTable(QList<QRgb>(kColours.begin(), kColours.end()));
  for (int x = 0; x < 12; ++x) {
    image.scanLine(0)[x] = static_cast<uchar>(11 - x);
  }
  const TOpenedPicture opened = Open(Encode(Tagged(image, QColorSpace::AdobeRgb), "png"));
  EXPECT_EQ(opened.convertedFrom, "Adobe RGB");
  for (int x = 0; x < 12; ++x) {
    EXPECT_LE(Distance(PixelOf(*opened.bitmap, x, 0),
                       ToSrgb(kAdobeRgb, kColours[static_cast<std::size_t>(11 - x)])),
              1)
        << x;
  }
}

// An opaque 8-bit picture's rows are converted as they are copied, by a conversion measured from
// Qt's transformations of its profile; over the whole cube that agrees with Qt's own conversion
// of the picture, the plain way, within a unit.
TEST(RowConversionTest, MatchesQtsConversionOnTheWholeCube) {
  QImage cube(4096, 4096, QImage::Format_RGB32);
  for (int y = 0; y < 4096; ++y) {
    auto* row = reinterpret_cast<QRgb*>(cube.scanLine(y));
    for (int x = 0; x < 4096; ++x) {
      row[x] = qRgb(y / 16, (y % 16) * 16 + x / 256, x % 256);
    }
  }
  for (const QColorSpace::NamedColorSpace space :
       {QColorSpace::DisplayP3, QColorSpace::AdobeRgb, QColorSpace::ProPhotoRgb}) {
    SCOPED_TRACE(QColorSpace(space).description().toStdString());
    QImage picture = Tagged(cube, space);
    const TSrgbConversion conversion = ConvertToSrgb(picture);
    ASSERT_TRUE(conversion.rows.has_value());
    TBitmap fast(4096, 4096, TPixelFormat::pf24bit);
    CopyIntoBitmap(picture, QImageIOHandler::TransformationNone, fast, &*conversion.rows);

    TBitmap plain(4096, 4096, TPixelFormat::pf24bit);
    CopyIntoBitmap(Tagged(cube, space).convertedToColorSpace(QColorSpace(QColorSpace::SRgb)),
                   QImageIOHandler::TransformationNone, plain);
    int worst = 0;
    for (int y = 0; y < 4096; ++y) {
      for (int x = 0; x < 3 * 4096; ++x) {
        worst = std::max(worst, std::abs(fast.ScanLine(y)[x] - plain.ScanLine(y)[x]));
      }
    }
    EXPECT_LE(worst, 1);
  }
}

struct KeptCase {
  const char* name;
  // The format of the picture and of the same picture stored without colour information.
  const char* format;
  Bytes (*make)();
};

void PrintTo(const KeptCase& c, std::ostream* os) {
  *os << c.name;
}

class KeptValuesTest : public ColourProfileTest, public testing::WithParamInterface<KeptCase> {};

Bytes Png(const QImage& image) {
  return Encode(image, "png", 100);
}

QImage Plain() {
  return ColoursImage(QImage::Format_RGB32);
}

// Big-endian 32-bit numbers, as PNG chunks store them.
Bytes Big32s(std::initializer_list<std::uint32_t> values) {
  Bytes bytes;
  for (const std::uint32_t value : values) {
    for (int shift = 24; shift >= 0; shift -= 8) {
      bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
  }
  return bytes;
}

// What opens exactly as the same picture stored without any colour information.
const KeptCase kKeptCases[] = {
    {"PngSrgbProfile", "png", [] { return Png(Tagged(Plain(), QColorSpace::SRgb)); }},
    {"JpegSrgbProfile", "jpeg",
     [] { return Encode(Tagged(Plain(), QColorSpace::SRgb), "jpeg", 100); }},
    {"WebpSrgbProfile", "webp",
     [] { return Encode(Tagged(Plain(), QColorSpace::SRgb), "webp", 100); }},
    {"TiffSrgbProfile", "tiff",
     [] { return Encode(Tagged(Plain(), QColorSpace::SRgb), "tiff", 100); }},
    // PNG's own colour chunks, without a profile: a gamma of 1/2.2 and of 1, an sRGB chunk, and
    // Display P3's primaries with its gamma.
    {"PngGamma22", "png", [] { return WithPngChunk(Png(Plain()), "gAMA", Big32s({45455})); }},
    {"PngGamma1", "png", [] { return WithPngChunk(Png(Plain()), "gAMA", Big32s({100000})); }},
    {"PngSrgbChunk", "png", [] { return WithPngChunk(Png(Plain()), "sRGB", {0}); }},
    {"PngChromaticities", "png",
     [] {
       return WithPngChunk(WithPngChunk(Png(Plain()), "gAMA", Big32s({45455})), "cHRM",
                           Big32s({31270, 32900, 68000, 32000, 26500, 69000, 15000, 6000}));
     }},
};

TEST_P(KeptValuesTest, ValuesAreTheFilesOwn) {
  const KeptCase& c = GetParam();
  const TOpenedPicture plain = Open(Encode(Plain(), c.format, 100));
  const TOpenedPicture opened = Open(c.make());
  EXPECT_EQ(opened.convertedFrom, "");
  ASSERT_EQ(opened.bitmap->Height(), plain.bitmap->Height());
  ASSERT_EQ(opened.bitmap->Width(), plain.bitmap->Width());
  for (int y = 0; y < plain.bitmap->Height(); ++y) {
    EXPECT_TRUE(std::equal(plain.bitmap->ScanLine(y),
                           plain.bitmap->ScanLine(y) + 3 * plain.bitmap->Width(),
                           opened.bitmap->ScanLine(y)))
        << "row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Unconverted, KeptValuesTest, testing::ValuesIn(kKeptCases),
                         [](const testing::TestParamInfo<KeptCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
