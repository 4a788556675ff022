#include "toolkit/picturefile/qt/TransparentColour.h"

#include <QRgba64>

void MakeColourTransparent(QImage& image, std::span<const std::uint8_t, 6> colour) {
  const auto channel = [&colour](int index) {
    return static_cast<quint16>(colour[2 * static_cast<std::size_t>(index)] << 8 |
                                colour[2 * static_cast<std::size_t>(index) + 1]);
  };
  const quint16 red = channel(0);
  const quint16 green = channel(1);
  const quint16 blue = channel(2);
  // Every pixel opaque, in the layout whose fourth channel is alpha.
  image.convertTo(QImage::Format_RGBX64);
  if (image.isNull() || !image.reinterpretAsFormat(QImage::Format_RGBA64)) {
    image = QImage();
    return;
  }
  for (int y = 0; y < image.height(); ++y) {
    auto* pixel = reinterpret_cast<QRgba64*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x, ++pixel) {
      if (pixel->red() == red && pixel->green() == green && pixel->blue() == blue) {
        pixel->setAlpha(0);
      }
    }
  }
}
