#pragma once

#include "tests/support/PictureFixtures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QImageWriter>

#include <gtest/gtest.h>

// image as Qt's writer for format writes it (with image's colour space, where it has one).
inline Bytes Encode(
    const QImage& image, const char* format, int quality = -1,
    QImageIOHandler::Transformations orientation = QImageIOHandler::TransformationNone) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(quality);
  writer.setTransformation(orientation);
  EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
  return Bytes(data.begin(), data.end());
}
