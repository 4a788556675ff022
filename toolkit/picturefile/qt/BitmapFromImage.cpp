#include "toolkit/picturefile/qt/BitmapFromImage.h"

#include "engine/RgbToSrgb.h"
#include "engine/RowChunks.h"
#include "toolkit/graphics/Bitmap.h"

#include <QPixelFormat>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "pixels are read in little-endian byte order");

// Rows converted at a time: a band of them is small enough to stay in the cache, and long
// enough that a quarter turn writes whole runs of pixels into each row it reaches.
constexpr int kBandRows = 16;

// A straight (not premultiplied) 8-bit channel over white, rounded: (c a + 255 (255 - a)) / 255.
std::uint8_t OverWhite(unsigned channel, unsigned alpha) {
  const unsigned over = channel * alpha + 255 * (255 - alpha);
  return static_cast<std::uint8_t>((2 * over + 255) / 510);
}

// The same for 16-bit channels, rounded once to 8 bits:
// (c a + 65535 (65535 - a)) / 65535 / 257.
std::uint8_t OverWhite16(std::uint64_t channel, std::uint64_t alpha) {
  constexpr std::uint64_t kDivisor = std::uint64_t{65535} * 257;
  const std::uint64_t over = channel * alpha + 65535 * (65535 - alpha);
  return static_cast<std::uint8_t>((2 * over + kDivisor) / (2 * kDivisor));
}

// A 16-bit channel to the nearest 8-bit value: v * 255 / 65535, which is v / 257.
std::uint8_t Round16(unsigned value) {
  return static_cast<std::uint8_t>((value + 128) / 257);
}

// Premultiplied channels are already weighted by their alpha; the white shows through by the
// rest. Values above their alpha (not valid) saturate.
std::uint8_t PremultipliedOverWhite(unsigned channel, unsigned alpha) {
  return static_cast<std::uint8_t>(std::min(255u, channel + 255 - alpha));
}

std::uint8_t PremultipliedOverWhite16(unsigned channel, unsigned alpha) {
  return Round16(std::min(65535u, channel + 65535 - alpha));
}

std::uint16_t Load16(const uchar* bytes) {
  std::uint16_t value = 0;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// The formats Qt's decoders give, converted straight from their rows; any other is first
// converted band by band by Qt into one of these.
enum class RowKind {
  Rgb32,   // blue, green, red, unused
  Argb32,  // blue, green, red, alpha
  Argb32Premultiplied,
  Rgbx64,  // 16-bit red, green, blue, unused
  Rgba64,  // 16-bit red, green, blue, alpha
  Rgba64Premultiplied,
  Grayscale8,
  Grayscale16,
  Indexed8,
};

bool KindOf(QImage::Format format, RowKind& kind) {
  switch (format) {
    case QImage::Format_RGB32:
      kind = RowKind::Rgb32;
      return true;
    case QImage::Format_ARGB32:
      kind = RowKind::Argb32;
      return true;
    case QImage::Format_ARGB32_Premultiplied:
      kind = RowKind::Argb32Premultiplied;
      return true;
    case QImage::Format_RGBX64:
      kind = RowKind::Rgbx64;
      return true;
    case QImage::Format_RGBA64:
      kind = RowKind::Rgba64;
      return true;
    case QImage::Format_RGBA64_Premultiplied:
      kind = RowKind::Rgba64Premultiplied;
      return true;
    case QImage::Format_Grayscale8:
      kind = RowKind::Grayscale8;
      return true;
    case QImage::Format_Grayscale16:
      kind = RowKind::Grayscale16;
      return true;
    case QImage::Format_Indexed8:
      kind = RowKind::Indexed8;
      return true;
    default:
      return false;
  }
}

// The nearest format converted straight: 16 bits a channel where the picture has more than 8,
// alpha kept as it is stored (straight or premultiplied).
QImage::Format BandFormatFor(const QImage& image) {
  const QPixelFormat pixel = image.pixelFormat();
  const bool premultiplied = pixel.premultiplied() == QPixelFormat::Premultiplied;
  if (pixel.redSize() > 8 || pixel.greenSize() > 8 || pixel.blueSize() > 8) {
    if (!image.hasAlphaChannel()) {
      return QImage::Format_RGBX64;
    }
    return premultiplied ? QImage::Format_RGBA64_Premultiplied : QImage::Format_RGBA64;
  }
  if (!image.hasAlphaChannel()) {
    return QImage::Format_RGB32;
  }
  return premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32;
}

// Turns rows of one picture into rows of blue, green, red.
class RowConverter {
public:
  explicit RowConverter(const QImage& image) : image_(image), width_(image.width()) {
    if (!KindOf(image.format(), kind_)) {
      bandFormat_ = BandFormatFor(image);
      KindOf(bandFormat_, kind_);
    }
    if (kind_ == RowKind::Indexed8) {
      // Indices the colour table does not cover are opaque black, as Qt shows them.
      const QList<QRgb> colours = image.colorTable();
      for (std::size_t i = 0; i < 256; ++i) {
        const QRgb colour = i < static_cast<std::size_t>(colours.size())
                                ? colours[static_cast<qsizetype>(i)]
                                : qRgb(0, 0, 0);
        const auto alpha = static_cast<unsigned>(qAlpha(colour));
        palette_[3 * i] = OverWhite(static_cast<unsigned>(qBlue(colour)), alpha);
        palette_[3 * i + 1] = OverWhite(static_cast<unsigned>(qGreen(colour)), alpha);
        palette_[3 * i + 2] = OverWhite(static_cast<unsigned>(qRed(colour)), alpha);
      }
    }
  }

  // Rows first to first + count of the picture in a format Convert reads: the picture's own
  // rows, or a converted copy of just those rows.
  QImage Band(int first, int count) const {
    if (bandFormat_ == QImage::Format_Invalid) {
      return image_;
    }
    return image_.copy(0, first, width_, count).convertToFormat(bandFormat_);
  }
  // Row y of the picture, within band (first row at first).
  const uchar* Row(const QImage& band, int first, int y) const {
    return bandFormat_ == QImage::Format_Invalid ? band.constScanLine(y)
                                                 : band.constScanLine(y - first);
  }

  void Convert(const uchar* in, std::uint8_t* out) const {
    const int width = width_;
    switch (kind_) {
      case RowKind::Rgb32:
        for (int x = 0; x < width; ++x, in += 4, out += 3) {
          out[0] = in[0];
          out[1] = in[1];
          out[2] = in[2];
        }
        break;
      case RowKind::Argb32:
        for (int x = 0; x < width; ++x, in += 4, out += 3) {
          out[0] = OverWhite(in[0], in[3]);
          out[1] = OverWhite(in[1], in[3]);
          out[2] = OverWhite(in[2], in[3]);
        }
        break;
      case RowKind::Argb32Premultiplied:
        for (int x = 0; x < width; ++x, in += 4, out += 3) {
          out[0] = PremultipliedOverWhite(in[0], in[3]);
          out[1] = PremultipliedOverWhite(in[1], in[3]);
          out[2] = PremultipliedOverWhite(in[2], in[3]);
        }
        break;
      case RowKind::Rgbx64:
        for (int x = 0; x < width; ++x, in += 8, out += 3) {
          out[0] = Round16(Load16(in + 4));
          out[1] = Round16(Load16(in + 2));
          out[2] = Round16(Load16(in));
        }
        break;
      case RowKind::Rgba64:
        for (int x = 0; x < width; ++x, in += 8, out += 3) {
          const std::uint16_t alpha = Load16(in + 6);
          out[0] = OverWhite16(Load16(in + 4), alpha);
          out[1] = OverWhite16(Load16(in + 2), alpha);
          out[2] = OverWhite16(Load16(in), alpha);
        }
        break;
      case RowKind::Rgba64Premultiplied:
        for (int x = 0; x < width; ++x, in += 8, out += 3) {
          const std::uint16_t alpha = Load16(in + 6);
          out[0] = PremultipliedOverWhite16(Load16(in + 4), alpha);
          out[1] = PremultipliedOverWhite16(Load16(in + 2), alpha);
          out[2] = PremultipliedOverWhite16(Load16(in), alpha);
        }
        break;
      case RowKind::Grayscale8:
        for (int x = 0; x < width; ++x, ++in, out += 3) {
          out[0] = out[1] = out[2] = in[0];
        }
        break;
      case RowKind::Grayscale16:
        for (int x = 0; x < width; ++x, in += 2, out += 3) {
          out[0] = out[1] = out[2] = Round16(Load16(in));
        }
        break;
      case RowKind::Indexed8:
        for (int x = 0; x < width; ++x, ++in, out += 3) {
          std::memcpy(out, &palette_[3 * std::size_t{in[0]}], 3);
        }
        break;
    }
  }

private:
  const QImage& image_;
  int width_;
  RowKind kind_ = RowKind::Rgb32;
  // Set when the rows are first converted by Qt.
  QImage::Format bandFormat_ = QImage::Format_Invalid;
  // Blue, green, red of each palette entry, already over white.
  std::array<std::uint8_t, 256 * 3> palette_{};
};

// Copies bands of rows of the picture into the bitmap's rows, turned. Bands write disjoint
// bytes of the bitmap, so several may be copied at once.
class BandCopier {
public:
  BandCopier(const QImage& image, QImageIOHandler::Transformations orientation,
             const std::vector<std::uint8_t*>& rows, const RgbToSrgb* toSrgb)
      : converter_(image),
        toSrgb_(toSrgb),
        rows_(rows),
        width_(image.width()),
        height_(image.height()),
        rowBytes_(static_cast<std::size_t>(width_) * 3),
        mirror_(orientation.testFlag(QImageIOHandler::TransformationMirror)),
        flip_(orientation.testFlag(QImageIOHandler::TransformationFlip)),
        turn_(orientation.testFlag(QImageIOHandler::TransformationRotate90)) {}

  int Bands() const { return (height_ + kBandRows - 1) / kBandRows; }

  // Copies bands first to end. False when a band could not be converted for want of memory.
  bool Copy(int firstBand, int endBand) const {
    // Rows that keep their pixels' order are converted straight into the bitmap; others go
    // through the band's converted rows first.
    const bool straight = !mirror_ && !turn_;
    std::vector<std::uint8_t> converted(straight ? 0 : rowBytes_ * kBandRows);
    for (int bandIndex = firstBand; bandIndex < endBand; ++bandIndex) {
      const int first = bandIndex * kBandRows;
      const int count = std::min(kBandRows, height_ - first);
      const QImage band = converter_.Band(first, count);
      if (band.isNull()) {
        return false;
      }
      for (int y = first; y < first + count; ++y) {
        std::uint8_t* out =
            straight ? rows_[static_cast<std::size_t>(PlacedY(y))]
                     : converted.data() + static_cast<std::size_t>(y - first) * rowBytes_;
        converter_.Convert(converter_.Row(band, first, y), out);
        if (toSrgb_ != nullptr) {
          toSrgb_->ConvertBgrRow(out, width_);
        }
        if (mirror_ && !turn_) {
          std::uint8_t* target = rows_[static_cast<std::size_t>(PlacedY(y))];
          for (int x = 0; x < width_; ++x) {
            std::memcpy(target + 3 * static_cast<std::size_t>(width_ - 1 - x), out + 3 * x, 3);
          }
        }
      }
      if (turn_) {
        Turn(converted, first, count);
      }
    }
    return true;
  }

private:
  // The row after mirroring and flipping, before the quarter turn.
  int PlacedY(int y) const { return flip_ ? height_ - 1 - y : y; }

  // A quarter turn clockwise: column x becomes row x, row y becomes column height - 1 - y.
  void Turn(const std::vector<std::uint8_t>& converted, int first, int count) const {
    for (int x = 0; x < width_; ++x) {
      std::uint8_t* target = rows_[static_cast<std::size_t>(mirror_ ? width_ - 1 - x : x)];
      const std::uint8_t* source = converted.data() + 3 * static_cast<std::size_t>(x);
      for (int y = first; y < first + count; ++y, source += rowBytes_) {
        std::memcpy(target + 3 * static_cast<std::size_t>(height_ - 1 - PlacedY(y)), source, 3);
      }
    }
  }

  const RowConverter converter_;
  const RgbToSrgb* toSrgb_;
  const std::vector<std::uint8_t*>& rows_;
  const int width_;
  const int height_;
  const std::size_t rowBytes_;
  const bool mirror_;
  const bool flip_;
  const bool turn_;
};

// Converting is a few passes over memory, and a fresh bitmap's pages are cleared by the system
// as they are first written; a few threads share both. Small pictures are not worth a thread.
int ThreadsFor(const QImage& image, int bands) {
  constexpr std::int64_t kPixelsPerThread = std::int64_t{1} << 20;
  constexpr int kMostThreads = 8;
  const std::int64_t pixels = std::int64_t{image.width()} * image.height();
  const auto usable = static_cast<int>(UsableThreads());
  return static_cast<int>(std::clamp<std::int64_t>(pixels / kPixelsPerThread, 1,
                                                   std::min({kMostThreads, usable, bands})));
}

}  // namespace

void CopyIntoBitmap(const QImage& image, QImageIOHandler::Transformations orientation,
                    TBitmap& bitmap, const RgbToSrgb* toSrgb) {
  // The threads write through these pointers only: the bitmap itself is touched here.
  std::vector<std::uint8_t*> rows(static_cast<std::size_t>(bitmap.Height()));
  for (int y = 0; y < bitmap.Height(); ++y) {
    rows[static_cast<std::size_t>(y)] = bitmap.ScanLine(y);
  }
  const BandCopier copier(image, orientation, rows, toSrgb);
  const int bands = copier.Bands();
  const int threads = ThreadsFor(image, bands);
  std::atomic<bool> failed{false};
  // A want of memory on any thread is reported once all have ended: an exception leaving a
  // worker, or this thread while workers run, would end the program.
  const auto copy = [&](int part) noexcept {
    try {
      if (!copier.Copy(bands * part / threads, bands * (part + 1) / threads)) {
        failed = true;
      }
    } catch (const std::bad_alloc&) {
      failed = true;
    }
  };
  std::vector<std::thread> workers;
  workers.reserve(static_cast<std::size_t>(threads - 1));
  for (int part = 1; part < threads; ++part) {
    try {
      workers.emplace_back(copy, part);
    } catch (const std::system_error&) {
      copy(part);  // no thread to be had: this one does the part
    } catch (const std::bad_alloc&) {
      copy(part);
    }
  }
  copy(0);
  for (std::thread& worker : workers) {
    worker.join();
  }
  if (failed) {
    throw std::bad_alloc();
  }
}
