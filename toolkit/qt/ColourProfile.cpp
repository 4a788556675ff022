#include "ColourProfile.h"

#include <QColorSpace>
#include <QString>

std::string ConvertToSrgb(QImage& image) {
  const QColorSpace profile = image.colorSpace();
  const QColorSpace srgb(QColorSpace::SRgb);
  if (!profile.isValid() || profile == srgb) {
    return {};
  }
  // The description comes from the file: one line of it.
  const QString description = profile.description().simplified();
  image.convertToColorSpace(srgb);
  return description.isEmpty() ? std::string("an unnamed colour profile")
                               : description.toStdString();
}
