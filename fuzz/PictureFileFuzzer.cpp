// Whole files through the reader the program opens pictures with, on Qt's offscreen platform.
// Oracles: every refusal has one of the reader's message forms, an accepted picture has the
// size its header claims, a header claiming more than the limit is refused as too large, and
// what the reader holds while it works stays within what the claimed size needs.

#include "fuzz/AllocationWatch.h"
#include "fuzz/FuzzFailure.h"
#include "fuzz/PictureClaim.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/picturefile/PictureFile.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace {

// The most a picture's decoding may hold, a pixel: its 24-bit bitmap, Qt's decoded image (up
// to 16 bytes a pixel) and room for the converted bands, with the codecs' own tables besides.
constexpr std::int64_t kBytesPerClaimedPixel = 32;
constexpr std::int64_t kCodecBytes = std::int64_t{64} << 20;

std::string picturePath;

void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
      std::fclose(file) != 0) {
    std::perror(path.c_str());
    std::abort();
  }
}

// Qt loads its format plugins on the first picture of each format: that is not the input's.
void ReadOnceOfEachFormat(const std::filesystem::path& directory) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(0x336699);
  for (const char* format : {"png", "jpeg", "bmp", "gif", "webp", "tiff"}) {
    const std::string path = (directory / (std::string("warm-up.") + format)).string();
    if (image.save(QString::fromStdString(path), format)) {
      try {
        ReadPictureFile(path);
      } catch (const EFOpenError&) {
      }
    }
    std::filesystem::remove(path);
  }
}

std::string SizeText(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

// "W x H pixels (at most <limit>)", with or without a full stop after it, W x H above the limit.
bool IsTooLargeTail(std::string_view tail) {
  long long width = 0;
  long long height = 0;
  const std::string text(tail);
  if (std::sscanf(text.c_str(), "%lld x %lld", &width, &height) != 2 || width <= 0 || height <= 0 ||
      width <= kMaxPicturePixels / height) {
    return false;
  }
  const std::string form =
      SizeText(width, height) + " pixels (at most " + std::to_string(kMaxPicturePixels) + ")";
  return tail == form || tail == form + ".";
}

constexpr std::string_view kTooLarge = "the picture is too large: ";
// The form before the refusals named the file.
constexpr std::string_view kUnnamedTooLarge = "The picture is too large: ";

bool IsTooLarge(std::string_view message) {
  const std::string named = "Cannot open \"" + picturePath + "\": " + std::string(kTooLarge);
  if (message.starts_with(named)) {
    return IsTooLargeTail(message.substr(named.size()));
  }
  return message.starts_with(kUnnamedTooLarge) &&
         IsTooLargeTail(message.substr(kUnnamedTooLarge.size()));
}

bool IsCannotOpen(std::string_view message) {
  const std::string prefix = "Cannot open \"" + picturePath + "\": ";
  if (!message.starts_with(prefix)) {
    return false;
  }
  const std::string_view reason = message.substr(prefix.size());
  return !reason.empty() && reason.find('\n') == std::string_view::npos &&
         !reason.starts_with(kTooLarge);
}

// A claim beyond the limit counts as one pixel beyond it: two 32-bit sides overflow a product.
std::int64_t Pixels(const PictureClaim& claim) {
  if (claim.width <= 0 || claim.height <= 0) {
    return 0;
  }
  if (claim.width > kMaxPicturePixels / claim.height) {
    return kMaxPicturePixels + 1;
  }
  return claim.width * claim.height;
}

// A claim above the limit must be refused before anything is decoded. Frames reaching past the
// claim may be decoded, up to the limit.
std::int64_t HeldLimit(const std::optional<PictureClaim>& claim) {
  const std::int64_t pixels = claim ? Pixels(*claim) : 0;
  if (!claim || pixels > kMaxPicturePixels) {
    return kCodecBytes;
  }
  const std::int64_t reached =
      claim->reachedPixels <= kMaxPicturePixels ? std::max(pixels, claim->reachedPixels) : pixels;
  return kCodecBytes + reached * kBytesPerClaimedPixel;
}

std::string HeldLimitReason(const std::optional<PictureClaim>& claim) {
  return std::to_string(HeldLimit(claim)) + " for a header claiming " +
         (claim ? SizeText(claim->width, claim->height) + " pixels" : "no size");
}

void CheckAccepted(const TBitmap& bitmap, const std::optional<PictureClaim>& claim,
                   std::string_view input) {
  if (!claim || !claim->exact) {
    return;
  }
  const bool same = bitmap.Width() == claim->width && bitmap.Height() == claim->height;
  const bool turned = bitmap.Width() == claim->height && bitmap.Height() == claim->width;
  if (!same && !turned) {
    FuzzFailure("opened as " + SizeText(bitmap.Width(), bitmap.Height()) +
                    " pixels, the header claims " + SizeText(claim->width, claim->height),
                input);
  }
}

void CheckRefused(std::string_view message, const std::optional<PictureClaim>& claim,
                  std::string_view input) {
  if (IsTooLarge(message)) {
    return;
  }
  if (!IsCannotOpen(message)) {
    FuzzFailure("a message of no documented form: " + std::string(message), input);
  }
  if (claim && claim->sizeMustBeChecked && Pixels(*claim) > kMaxPicturePixels) {
    FuzzFailure("the header claims " + SizeText(claim->width, claim->height) +
                    " pixels, but the refusal is: " + std::string(message),
                input);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(*argc, *argv);
  const char* temporary = std::getenv("TMPDIR");
  std::string pattern =
      std::string(temporary != nullptr ? temporary : "/tmp") + "/shadecube-fuzz-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror(pattern.c_str());
    std::abort();
  }
  const std::filesystem::path directory = std::filesystem::canonical(pattern);
  picturePath = (directory / "picture").string();
  ReadOnceOfEachFormat(directory);
  std::atexit(
      [] { std::filesystem::remove_all(std::filesystem::path(picturePath).parent_path()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  WriteFile(picturePath, file);
  const std::optional<PictureClaim> claim = ClaimOf(file);
  AllocationWatch::Arm(HeldLimit(claim), HeldLimitReason(claim));
  std::unique_ptr<TBitmap> bitmap;
  std::string message;
  try {
    bitmap = ReadPictureFile(picturePath);
  } catch (const EFOpenError& error) {
    message = error.what();
  }
  AllocationWatch::Disarm();
  if (bitmap) {
    CheckAccepted(*bitmap, claim, input);
  } else {
    CheckRefused(message, claim, input);
  }
  return 0;
}
