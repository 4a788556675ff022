#include "engine/PictureColourName.h"

#include "engine/CssNameWords.h"
#include "engine/NearestCssName.h"

#include <cmath>

std::string PictureColourName(const PictureColour& colour) {
  const long long tenths = std::llround(colour.share * 1000.0);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " % " +
         std::string(CssNameWords(NearestCssName(colour.colour)));
}
