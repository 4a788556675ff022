#include "PngFile.h"

#include "Bitmap.h"
#include "Exceptions.h"
#include "FileReplacement.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include <array>
#include <cstdint>
#include <span>

namespace {

// The bitmap's own rows seen as a QImage, without a copy: 24-bit rows are blue, green, red,
// 32-bit rows blue, green, red, unused, which is Qt's RGB32 on a little-endian machine.
QImage RowsOf(const TBitmap& bitmap) {
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "32-bit rows are read as Qt's RGB32");
  const QImage::Format format =
      bitmap.PixelFormat() == TPixelFormat::pf24bit ? QImage::Format_BGR888 : QImage::Format_RGB32;
  // The bitmap keeps its rows in one block, each BytesPerLine after the one before.
  return QImage(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(), bitmap.BytesPerLine(), format);
}

}  // namespace

void WritePngFile(const std::string& fileName, const TBitmap& bitmap) {
  if (bitmap.Empty()) {
    throw EInvalidArgument("Cannot save an empty picture");
  }
  QByteArray encoded;
  {
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(RowsOf(bitmap))) {
      throw EWriteError("Stream write error");
    }
  }
  const std::array<std::span<const std::uint8_t>, 1> parts = {
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(encoded.constData()),
                                    static_cast<std::size_t>(encoded.size()))};
  ReplaceFile(fileName, parts);
}
