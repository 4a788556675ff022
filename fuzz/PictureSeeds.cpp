// Writes the picture reader's seed corpus into the folder it is given: the tests' own picture
// fixtures, small pictures in every format and variant from Qt's writers, and one file for each
// kind of file the reader was once found to refuse, accept or pay too much for.

#include "tests/support/PictureFixtures.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Bytes in the orders the formats store them.
class Writer {
public:
  Writer& Byte(std::uint32_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    return *this;
  }
  Writer& Little16(std::uint32_t value) { return Byte(value).Byte(value >> 8); }
  Writer& Little24(std::uint32_t value) { return Little16(value).Byte(value >> 16); }
  Writer& Little32(std::uint32_t value) { return Little16(value).Little16(value >> 16); }
  Writer& Big16(std::uint32_t value) { return Byte(value >> 8).Byte(value); }
  Writer& Big32(std::uint32_t value) { return Big16(value >> 16).Big16(value); }
  Writer& Text(std::string_view text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  Writer& Append(const Bytes& more) {
    bytes_.insert(bytes_.end(), more.begin(), more.end());
    return *this;
  }
  const Bytes& Get() const { return bytes_; }

private:
  Bytes bytes_;
};

Bytes Encoded(const QImage& image, const char* format, int quality = -1, int compression = -1,
              bool progressive = false) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(quality);
  if (compression >= 0) {
    writer.setCompression(compression);
  }
  writer.setProgressiveScanWrite(progressive);
  if (!writer.write(image)) {
    std::fprintf(stderr, "Qt could not write a %s picture: %s\n", format,
                 writer.errorString().toStdString().c_str());
    std::exit(1);
  }
  return Bytes(data.begin(), data.end());
}

// A picture with a different colour at every pixel, so that a decoder's mistakes show.
QImage Gradient(int width, int height, QImage::Format format) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.setPixel(
          x, y, qRgba(x * 255 / width, y * 255 / height, (x + y) * 37 % 256, 255 - (x * 16) % 256));
    }
  }
  return image.convertToFormat(format);
}

// ---- PNG, chunk by chunk

void PngChunk(Writer& png, std::string_view type, const Bytes& data) {
  Writer body;
  body.Text(type).Append(data);
  png.Big32(static_cast<std::uint32_t>(data.size())).Append(body.Get());
  png.Big32(static_cast<std::uint32_t>(
      crc32(0, body.Get().data(), static_cast<uInt>(body.Get().size()))));
}

Writer PngHeader(std::uint32_t width, std::uint32_t height, int depth, int colourType) {
  Writer png;
  png.Text("\x89PNG\r\n\x1a\n");
  Writer header;
  header.Big32(width).Big32(height).Byte(static_cast<std::uint32_t>(depth));
  header.Byte(static_cast<std::uint32_t>(colourType)).Byte(0).Byte(0).Byte(0);
  PngChunk(png, "IHDR", header.Get());
  return png;
}

// rows(y) gives row y's bytes after its filter byte (none, 0); they are compressed as they come,
// so that a picture of many megabytes needs no more than a row in memory.
template <typename Rows>
Bytes Deflated(std::uint32_t height, Rows rows) {
  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  Bytes out;
  std::vector<std::uint8_t> chunk(1 << 16);
  for (std::uint32_t y = 0; y < height; ++y) {
    Bytes row = rows(y);
    row.insert(row.begin(), 0);
    stream.next_in = row.data();
    stream.avail_in = static_cast<uInt>(row.size());
    const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
    do {
      stream.next_out = chunk.data();
      stream.avail_out = static_cast<uInt>(chunk.size());
      deflate(&stream, flush);
      out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return out;
}

// A whole PNG: extra chunks between its header and its pixels.
template <typename Rows>
Bytes Png(std::uint32_t width, std::uint32_t height, int depth, int colourType,
          const std::vector<std::pair<std::string, Bytes>>& extra, Rows rows) {
  Writer png = PngHeader(width, height, depth, colourType);
  for (const auto& [type, data] : extra) {
    PngChunk(png, type, data);
  }
  PngChunk(png, "IDAT", Deflated(height, rows));
  PngChunk(png, "IEND", {});
  return png.Get();
}

Bytes BlackPng(std::uint32_t width, std::uint32_t height) {
  return Png(width, height, 8, 2, {},
             [&](std::uint32_t) { return Bytes(std::size_t{width} * 3, 0); });
}

// A 1 x 1 PNG whose next chunk announces 2^31 - 1 bytes, in 50 bytes in all.
Bytes PngChunkPastTheEnd(std::string_view type, std::string_view data) {
  Writer png = PngHeader(1, 1, 8, 2);
  png.Big32(0x7FFFFFFF).Text(type).Text(data);
  return png.Get();
}

// An EXIF block recording orientation 6 (a quarter turn clockwise), as eXIf holds it.
Bytes ExifOrientation() {
  Writer tiff;
  tiff.Text("MM").Big16(42).Big32(8);
  tiff.Big16(1).Big16(0x0112).Big16(3).Big32(1).Big16(6).Big16(0);
  tiff.Big32(0);
  return tiff.Get();
}

// ---- the other formats

Bytes TopDownBmp() {
  constexpr std::uint32_t kWidth = 3;
  constexpr std::uint32_t kHeight = 2;
  constexpr std::uint32_t kRowBytes = 12;
  Writer bmp;
  bmp.Text("BM").Little32(54 + kRowBytes * kHeight).Little32(0).Little32(54);
  bmp.Little32(40).Little32(kWidth).Little32(static_cast<std::uint32_t>(-std::int32_t{kHeight}));
  bmp.Little16(1).Little16(24).Little32(0).Little32(kRowBytes * kHeight);
  bmp.Little32(2835).Little32(2835).Little32(0).Little32(0);
  for (std::uint32_t i = 0; i < kRowBytes * kHeight; ++i) {
    bmp.Byte(i * 23);
  }
  return bmp.Get();
}

// A JPEG's first half with an end-of-image marker after it.
Bytes JpegCutShort() {
  QImage noise(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      noise.setPixel(x, y,
                     static_cast<unsigned>(x) * 2654435761u ^ static_cast<unsigned>(y) * 40503u);
    }
  }
  Bytes jpeg = Encoded(noise, "jpeg", 95);
  jpeg.resize(jpeg.size() / 2);
  jpeg.push_back(0xFF);
  jpeg.push_back(0xD9);
  return jpeg;
}

// An animated WebP of canvas x canvas pixels whose one frame is a 1 x 1 lossless picture.
Bytes AnimatedWebp(std::uint32_t canvas) {
  const Bytes still = Encoded(Gradient(1, 1, QImage::Format_RGB32), "webp", 100);
  // The still picture's first chunk (VP8L), header and all.
  const Bytes frame(still.begin() + 12, still.end());
  Writer animationFrame;
  animationFrame.Little24(0).Little24(0).Little24(0).Little24(0).Little24(100).Byte(0);
  animationFrame.Append(frame);
  Writer chunks;
  chunks.Text("VP8X").Little32(10).Byte(0x02).Little24(0);
  chunks.Little24(canvas - 1).Little24(canvas - 1);
  chunks.Text("ANIM").Little32(6).Little32(0xFFFFFFFF).Little16(0);
  chunks.Text("ANMF").Little32(static_cast<std::uint32_t>(animationFrame.Get().size()));
  chunks.Append(animationFrame.Get());
  Writer webp;
  webp.Text("RIFF").Little32(static_cast<std::uint32_t>(4 + chunks.Get().size())).Text("WEBP");
  webp.Append(chunks.Get());
  return webp.Get();
}

// A GIF whose logical screen is 20000 x 20000 pixels and whose one frame is 1 x 1.
Bytes GifScreenBeyondItsFrame() {
  Writer gif;
  gif.Text("GIF89a").Little16(20000).Little16(20000).Byte(0x80).Byte(0).Byte(0);
  gif.Byte(0).Byte(0).Byte(0).Byte(0xFF).Byte(0xFF).Byte(0xFF);  // two colours
  gif.Byte(0x2C).Little16(0).Little16(0).Little16(1).Little16(1).Byte(0);
  // LZW of 3-bit codes: clear, index 0, end.
  gif.Byte(2).Byte(2).Byte(0x44).Byte(0x01).Byte(0);
  gif.Byte(0x3B);
  return gif.Get();
}

void Save(const std::filesystem::path& folder, const std::string& name, const Bytes& bytes) {
  std::ofstream file(folder / name, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) {
    std::fprintf(stderr, "Could not write %s\n", (folder / name).c_str());
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);

  // Every format and variant the reader takes, from Qt's writers.
  Save(folder, "rgb.png", Encoded(Gradient(5, 3, QImage::Format_RGB32), "png"));
  Save(folder, "alpha.png", Encoded(Gradient(5, 3, QImage::Format_ARGB32), "png"));
  Save(folder, "grey.png", Encoded(Gradient(5, 3, QImage::Format_Grayscale8), "png"));
  Save(folder, "16-bit.png", Encoded(Gradient(5, 3, QImage::Format_RGBA64), "png"));
  Save(folder, "palette.png", Encoded(Gradient(5, 3, QImage::Format_Indexed8), "png"));
  const Bytes jpeg = Encoded(Gradient(5, 3, QImage::Format_RGB32), "jpeg", 90);
  Save(folder, "baseline.jpg", jpeg);
  Save(folder, "progressive.jpg",
       Encoded(Gradient(5, 3, QImage::Format_RGB32), "jpeg", 90, -1, true));
  Save(folder, "grey.jpg", Encoded(Gradient(5, 3, QImage::Format_Grayscale8), "jpeg", 90));
  Save(folder, "24-bit.bmp", Encoded(Gradient(5, 3, QImage::Format_RGB32), "bmp"));
  Save(folder, "palette.bmp", Encoded(Gradient(5, 3, QImage::Format_Indexed8), "bmp"));
  Save(folder, "lossy.webp", Encoded(Gradient(5, 3, QImage::Format_RGB32), "webp", 80));
  Save(folder, "lossless-alpha.webp", Encoded(Gradient(5, 3, QImage::Format_ARGB32), "webp", 100));
  Save(folder, "plain.tiff", Encoded(Gradient(5, 3, QImage::Format_RGB32), "tiff"));
  Save(folder, "lzw-alpha.tiff", Encoded(Gradient(5, 3, QImage::Format_ARGB32), "tiff", -1, 1));

  // The tests' own fixtures.
  Save(folder, "exif-turned.jpg", WithExifOrientation(jpeg, 6));
  Save(folder, "two-frames.gif",
       MakeGif(4, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0x123456},
               {{0, 1, 2, 3, 3, 2, 1, 0}, {0, 0, 0, 0, 0, 0, 0, 0}}, 3));
  Save(folder, "alpha.bmp", MakeAlphaBmp(2, 2, {0x80000000, 0x00FF0000, 0xFF102030, 0x336432C8}));
  Save(folder, "rle8.bmp",
       MakeRle8Bmp(5, 2, {0x112233, 0x445566, 0x778899, 0xAABBCC},
                   {3, 1, 2, 2, 0, 0, 0, 5, 0, 1, 2, 3, 0, 0, 0, 1}));
  Save(folder, "headers-only.bmp", MakeBmpHeaders(64, 64));
  Save(folder, "cut-short.png", MakePngStart(64, 64));
  Save(folder, "too-large.png", MakePngStart(20000, 20000));
  Save(folder, "too-large.bmp", MakeBmpHeaders(20000, 20000));

  // Files the reader was found to mishandle.
  Save(folder, "top-down.bmp", TopDownBmp());
  Save(folder, "text-chunk-past-the-end.png",
       PngChunkPastTheEnd("tEXt", std::string_view("Comment\0x", 9)));
  Save(folder, "compressed-text-chunk-past-the-end.png",
       PngChunkPastTheEnd("zTXt", std::string_view("Comment\0\0", 9)));
  Save(folder, "unknown-chunk-past-the-end.png", PngChunkPastTheEnd("ruSt", "123456789"));
  Save(folder, "cut-short-with-end-marker.jpg", JpegCutShort());
  Save(folder, "animated-6000-canvas.webp", AnimatedWebp(6000));
  Save(folder, "animated-20000-canvas.webp", AnimatedWebp(20000));
  Save(folder, "screen-beyond-frame.gif", GifScreenBeyondItsFrame());
  Save(folder, "1000001x1.png", BlackPng(1000001, 1));
  Save(folder, "2000000x100.png", BlackPng(2000000, 100));
  Save(folder, "2147483647-square.png", MakePngStart(0x7FFFFFFF, 0x7FFFFFFF));
  // Pixels of the transparent colour come out white; the others keep their 16-bit values.
  const Bytes transparent = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};
  Save(folder, "16-bit-transparent-colour.png",
       Png(3, 2, 16, 2, {{"tRNS", transparent}}, [&](std::uint32_t y) {
         Bytes row;
         for (std::uint8_t x = 0; x < 3; ++x) {
           const bool see = (x + y) % 2 == 0;
           for (std::uint8_t i = 0; i < 6; ++i) {
             row.push_back(see ? transparent[i] : static_cast<std::uint8_t>(0x40 * x + 7 * i));
           }
         }
         return row;
       }));
  Save(folder, "exif-turned.png",
       Png(3, 2, 8, 2, {{"eXIf", ExifOrientation()}}, [](std::uint32_t y) {
         return Bytes{0xFF, 0, 0, 0, static_cast<std::uint8_t>(0x80 * y), 0, 0, 0, 0xFF};
       }));
  Save(folder, "not-a-picture.txt", {'h', 'e', 'l', 'l', 'o'});
  return 0;
}
