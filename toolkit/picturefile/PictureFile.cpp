#include "toolkit/picturefile/PictureFile.h"

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/picturefile/ExifOrientation.h"
#include "toolkit/picturefile/PictureStructure.h"
#include "toolkit/picturefile/PngChunks.h"
#include "toolkit/picturefile/WebpChunks.h"
#include "toolkit/picturefile/qt/BitmapFromImage.h"
#include "toolkit/picturefile/qt/ColourProfile.h"
#include "toolkit/picturefile/qt/DecoderWarnings.h"
#include "toolkit/picturefile/qt/ExifTransformation.h"
#include "toolkit/picturefile/qt/FileWithoutRange.h"
#include "toolkit/picturefile/qt/TransparentColour.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QList>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <exception>
#include <filesystem>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first bytes of a file, enough to tell every format apart.
using Head = std::array<std::uint8_t, 12>;

bool HasAt(const Head& head, std::size_t at, std::string_view bytes) {
  return at + bytes.size() <= head.size() &&
         std::memcmp(head.data() + at, bytes.data(), bytes.size()) == 0;
}

enum class Kind { Png, Jpeg, Bmp, Gif, Webp, Tiff };

struct PictureFormat {
  Kind kind;
  // Qt's name for the format.
  const char* qtName;
  // How the format is named in a message.
  const char* title;
  // The file name patterns of the format.
  const char* patterns;
  bool (*matches)(const Head& head);
};

// The signatures Qt's own readers check. A file shorter than the head is padded with zeros,
// which none of them contains where it is compared.
constexpr std::array<PictureFormat, 6> kFormats = {{
    {Kind::Png, "png", "PNG", "*.png",
     [](const Head& head) { return HasAt(head, 0, "\x89PNG\r\n\x1a\n"); }},
    {Kind::Jpeg, "jpeg", "JPEG", "*.jpg *.jpeg",
     [](const Head& head) { return HasAt(head, 0, "\xFF\xD8\xFF"); }},
    {Kind::Bmp, "bmp", "BMP", "*.bmp", [](const Head& head) { return HasAt(head, 0, "BM"); }},
    {Kind::Gif, "gif", "GIF", "*.gif",
     [](const Head& head) { return HasAt(head, 0, "GIF87a") || HasAt(head, 0, "GIF89a"); }},
    {Kind::Webp, "webp", "WebP", "*.webp",
     [](const Head& head) { return HasAt(head, 0, "RIFF") && HasAt(head, 8, "WEBP"); }},
    {Kind::Tiff, "tiff", "TIFF", "*.tif *.tiff",
     [](const Head& head) {
       return HasAt(head, 0, std::string_view("II*\0", 4)) ||
              HasAt(head, 0, std::string_view("MM\0*", 4));
     }},
}};

bool QtReads(const PictureFormat& format) {
  return QImageReader::supportedImageFormats().contains(QByteArray(format.qtName));
}

// Qt's reader refuses to allocate more than its process-wide limit (128 or 256 MiB by default,
// less than a 16384 x 16384 picture needs): while one picture is read, the limit is what a
// picture of its size needs in the widest format Qt decodes to, 16 bytes a pixel (four 32-bit
// floating-point channels).
class DecodeAllowance {
public:
  DecodeAllowance() : previous_(QImageReader::allocationLimit()) {}
  ~DecodeAllowance() { QImageReader::setAllocationLimit(previous_); }

  // size must be allowed.
  static void Allow(TPictureSize size) {
    constexpr std::int64_t kBytesPerPixel = 16;
    constexpr std::int64_t kMiB = 1 << 20;
    const std::int64_t bytes = std::max<std::int64_t>(size.width * size.height, 1) * kBytesPerPixel;
    QImageReader::setAllocationLimit(static_cast<int>((bytes + kMiB - 1) / kMiB));
  }

  DecodeAllowance(const DecodeAllowance&) = delete;
  DecodeAllowance& operator=(const DecodeAllowance&) = delete;

private:
  int previous_;
};

// A file opened for reading, closed at the end.
class ReadDescriptor {
public:
  // O_NONBLOCK: opening a named pipe must not wait for a writer; it is refused afterwards.
  explicit ReadDescriptor(const std::string& fileName)
      : descriptor_(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {}
  ~ReadDescriptor() {
    if (descriptor_ >= 0) {
      ::close(descriptor_);
    }
  }
  ReadDescriptor(const ReadDescriptor&) = delete;
  ReadDescriptor& operator=(const ReadDescriptor&) = delete;

  int Get() const { return descriptor_; }

private:
  int descriptor_;
};

std::string SizeText(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

bool Allowed(TPictureSize size) {
  return size.width <= 0 || size.height <= 0 || size.height <= kMaxPicturePixels / size.width;
}

// What the file's own header claims, for the formats whose size Qt's reader tells wrongly or
// only after it has set memory aside.
std::optional<TPictureSize> ClaimedSize(Kind kind, int descriptor, std::uint64_t fileSize) {
  switch (kind) {
    case Kind::Png:
      return PngSize(descriptor, fileSize);
    case Kind::Bmp:
      return BmpSize(descriptor, fileSize);
    case Kind::Gif:
      return GifScreenSize(descriptor, fileSize);
    case Kind::Webp:
      return WebpCanvasSize(descriptor, fileSize);
    default:
      return std::nullopt;
  }
}

// The size Qt's decoder gives the picture.
QSize DecodedSize(Kind kind, QSize reported, const std::optional<TPictureSize>& claimed) {
  // Qt tells a BMP stored top row first as of a negative height.
  if (kind == Kind::Bmp && reported.width() > 0 && reported.height() < 0) {
    return QSize(reported.width(), -reported.height());
  }
  // Qt tells a GIF's size by its first frame, but draws it on the logical screen.
  if (kind == Kind::Gif && claimed && reported.isValid()) {
    return QSize(claimed->width > 0 ? static_cast<int>(claimed->width) : reported.width(),
                 claimed->height > 0 ? static_cast<int>(claimed->height) : reported.height());
  }
  return reported;
}

// libpng's own limit, which Qt's PNG reader leaves in place.
constexpr std::int64_t kMostPngSide = 1000000;

// Qt's GIF decoder draws on no screen of 16384 x 16384 pixels or more.
constexpr std::int64_t kMostGifPixels = std::int64_t{16384} * 16384 - 1;

// One attempt to read one file; every refusal names the file.
class PictureRead {
public:
  explicit PictureRead(const std::string& fileName) : fileName_(fileName) {}

  TOpenedPicture Run() {
    const ReadDescriptor file(fileName_);
    if (file.Get() < 0) {
      RefuseForSystem(errno);
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
      RefuseForSystem(errno);
    }
    if (S_ISDIR(status.st_mode)) {
      RefuseForSystem(EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
      Refuse("not a regular file");
    }
    if (status.st_size == 0) {
      Refuse("the file is empty");
    }
    const auto fileSize = static_cast<std::uint64_t>(status.st_size);
    const PictureFormat& format = FormatOf(file.Get());
    // Checked before Qt's reader is asked anything: it may set memory aside for what a header
    // claims before it finds that the file cannot hold it.
    const std::optional<TPictureSize> claimed = ClaimedSize(format.kind, file.Get(), fileSize);
    const DecodeAllowance allowance;
    if (claimed) {
      RequireAllowedSize(*claimed);
      // A GIF screen without a width or height takes the first frame's, known later.
      if (claimed->width > 0 && claimed->height > 0) {
        DecodeAllowance::Allow(*claimed);
      }
    }
    if (format.kind == Kind::Png && !PngChunksWithinFile(file.Get(), fileSize)) {
      RefuseDamaged();
    }

    const std::optional<TPngFacts> png =
        format.kind == Kind::Png ? ReadPngFacts(file.Get(), fileSize) : std::nullopt;
    // Qt's PNG reader scrambles a 16-bit RGB picture with a transparent colour; it reads the
    // picture as if it had none, and the colour is taken out afterwards.
    const bool transparentColour = png && png->HasTransparentRgb16();

    QFile wholeFile;
    std::optional<FileWithoutRange> withoutTransparency;
    QIODevice* device = &wholeFile;
    if (transparentColour) {
      device = &withoutTransparency.emplace(file.Get(), fileSize, png->transparencyStart,
                                            png->transparencyEnd);
    } else if (!wholeFile.open(file.Get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
      Refuse("the file could not be read");
    }
    // The format is the one the content shows; no other reader gets to guess.
    QImageReader reader(device, format.qtName);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    const QSize stored = DecodedSize(format.kind, reader.size(), claimed);
    if (stored.isEmpty()) {
      // Qt's PNG reader describes no picture above 1,000,000 pixels a side, and offers no way to
      // lift that limit of its decoder.
      if (format.kind == Kind::Png && claimed &&
          std::max(claimed->width, claimed->height) > kMostPngSide) {
        RefuseUnsupported(format);
      }
      RefuseDamaged();
    }
    const QImageIOHandler::Transformations orientation =
        reader.supportsOption(QImageIOHandler::ImageTransformation)
            ? reader.transformation()
            : TransformationOfExif(StoredExifOrientation(format.kind, png, file.Get(), fileSize));
    const bool turned = orientation.testFlag(QImageIOHandler::TransformationRotate90);
    const QSize shown = turned ? stored.transposed() : stored;
    RequireAllowedSize({shown.width(), shown.height()});
    if ((format.kind == Kind::Bmp && !BmpFileComplete(file.Get(), fileSize)) ||
        (format.kind == Kind::Gif && !GifFirstFrameComplete(file.Get(), fileSize))) {
      RefuseDamaged();
    }
    if (format.kind == Kind::Gif &&
        std::int64_t{stored.width()} * stored.height() > kMostGifPixels) {
      RefuseUnsupported(format);
    }
    // Allocated before decoding, so that a picture too big for the memory left fails at once.
    std::unique_ptr<TBitmap> bitmap = NewBitmap(shown);

    QImage image;
    {
      DecodeAllowance::Allow({stored.width(), stored.height()});
      const DecoderWarnings warnings;
      if (!reader.read(&image)) {
        if (format.kind == Kind::Tiff && reader.error() == QImageReader::InvalidDataError &&
            TiffTiledOrDeepCmyk(file.Get(), fileSize)) {
          RefuseUnsupported(format);
        }
        RefuseFor(reader.error());
      }
      // The JPEG decoder fills what it could not read with grey, and only warns.
      if (format.kind == Kind::Jpeg && warnings.AnyContains("premature end")) {
        RefuseDamaged();
      }
    }
    if (format.kind == Kind::Jpeg &&
        !JpegEndsAt(file.Get(), static_cast<std::uint64_t>(device->pos()))) {
      RefuseDamaged();
    }
    // The bitmap was made for the size the header gave.
    if (image.size() != stored) {
      RefuseDamaged();
    }
    if (transparentColour) {
      MakeColourTransparent(image, std::span<const std::uint8_t, 6>(png->transparency));
    }
    // gAMA, cHRM or sRGB chunks alone are no profile, whatever Qt makes of them.
    const TSrgbConversion toSrgb =
        png && !png->hasProfile ? TSrgbConversion() : ConvertToSrgb(image);
    if (image.isNull()) {
      RefuseForMemory(shown);
    }
    try {
      CopyIntoBitmap(image, orientation, *bitmap, toSrgb.rows ? &*toSrgb.rows : nullptr);
    } catch (const std::bad_alloc&) {
      RefuseForMemory(shown);
    }
    return {std::move(bitmap), toSrgb.from};
  }

private:
  void RequireAllowedSize(TPictureSize size) const {
    if (!Allowed(size)) {
      Refuse("the picture is too large: " + SizeText(size.width, size.height) + " (at most " +
             std::to_string(kMaxPicturePixels) + ").");
    }
  }

  [[noreturn]] void Refuse(const std::string& reason) const {
    std::error_code ignored;
    const std::filesystem::path full =
        std::filesystem::absolute(fileName_, ignored).lexically_normal();
    throw EFOpenError("Cannot open \"" + full.string() + "\": " + reason);
  }

  // The system's reason reads as the rest of the sentence after the colon.
  [[noreturn]] void RefuseForSystem(int error) const {
    std::string reason = std::generic_category().message(error);
    if (!reason.empty()) {
      reason.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(reason.front())));
    }
    Refuse(reason);
  }

  [[noreturn]] void RefuseDamaged() const { Refuse("the file is truncated or damaged"); }

  // A file of a kind Qt's reader for its format does not decode.
  [[noreturn]] void RefuseUnsupported(const PictureFormat& format) const {
    Refuse(std::string("this kind of ") + format.title + " picture is not supported");
  }

  [[noreturn]] void RefuseFor(QImageReader::ImageReaderError error) const {
    switch (error) {
      case QImageReader::UnsupportedFormatError:
        Refuse("not a picture in a format ShadeCube reads");
      case QImageReader::DeviceError:
        Refuse("the file could not be read");
      default:
        RefuseDamaged();
    }
  }

  const PictureFormat& FormatOf(int descriptor) const {
    Head head{};
    ssize_t got = 0;
    do {
      got = ::pread(descriptor, head.data(), head.size(), 0);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
      RefuseForSystem(errno);
    }
    for (const PictureFormat& format : kFormats) {
      if (format.matches(head)) {
        if (!QtReads(format)) {
          Refuse(std::string("Qt's reader for ") + format.title + " pictures is not installed");
        }
        return format;
      }
    }
    Refuse("not a picture in a format ShadeCube reads");
  }

  std::unique_ptr<TBitmap> NewBitmap(QSize size) const {
    try {
      return std::make_unique<TBitmap>(size.width(), size.height(), TPixelFormat::pf24bit);
    } catch (const std::exception&) {
      // The bitmap's own refusal, or the allocator's.
      RefuseForMemory(size);
    }
  }

  // The orientation a PNG's or a WebP's EXIF block records, which Qt's readers pass over.
  static int StoredExifOrientation(Kind kind, const std::optional<TPngFacts>& png, int descriptor,
                                   std::uint64_t fileSize) {
    if (png) {
      return ExifOrientation(png->exif);
    }
    return kind == Kind::Webp ? ExifOrientation(ReadWebpExif(descriptor, fileSize)) : 1;
  }

  [[noreturn]] void RefuseForMemory(QSize size) const {
    Refuse("not enough memory for a picture of " + SizeText(size.width(), size.height()));
  }

  const std::string& fileName_;
};

}  // namespace

TOpenedPicture OpenPictureFile(const std::string& fileName) {
  return PictureRead(fileName).Run();
}

std::unique_ptr<TBitmap> ReadPictureFile(const std::string& fileName) {
  return OpenPictureFile(fileName).bitmap;
}

std::string PictureFileFilter() {
  std::string patterns;
  for (const PictureFormat& format : kFormats) {
    if (QtReads(format)) {
      if (!patterns.empty()) {
        patterns += ' ';
      }
      patterns += format.patterns;
    }
  }
  return "Pictures (" + patterns + ")";
}
