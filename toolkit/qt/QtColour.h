#pragma once

#include "engine/SystemColours.h"
#include "toolkit/graphics/Colour.h"

#include <QColor>

// The only crossings between colour values and Qt colours. System colours are resolved to
// their current plain colour first.
inline QColor ToQColor(TColor colour) {
  const ColourValue plain = ResolveColour(colour);
  return QColor(plain.Red(), plain.Green(), plain.Blue());
}

inline TColor FromQColor(const QColor& colour) {
  return ColourValue::FromChannels(colour.red(), colour.green(), colour.blue());
}
