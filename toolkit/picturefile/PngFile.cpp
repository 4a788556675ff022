#include "toolkit/picturefile/PngFile.h"

#include "toolkit/base/Exceptions.h"
#include "toolkit/base/FileReplacement.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/qt/BitmapRows.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include <array>
#include <cstdint>
#include <span>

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
