#pragma once

#include "toolkit/Font.h"

#include <QFont>
#include <QString>

#include <cstdlib>

// A toolkit font as a Qt font: the height is a character height in pixels, its sign ignored.
inline QFont ToQFont(const TFont& font) {
  QFont qfont(QString::fromStdString(font.Name));
  if (font.Height != 0) {
    qfont.setPixelSize(std::abs(font.Height));
  }
  qfont.setBold(font.Bold);
  return qfont;
}
