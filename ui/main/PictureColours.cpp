#include "ui/main/PictureColours.h"

#include "engine/KMeansPalette.h"
#include "engine/PictureColourName.h"
#include "engine/RasterRows.h"
#include "toolkit/InputQuery.h"
#include "toolkit/base/Exceptions.h"
#include "toolkit/base/StrToInt.h"
#include "toolkit/graphics/ReadOnlyRows.h"
#include "ui/main/DocumentView.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string StatusText(const PicturePalette& palette) {
  char deltaE[32];
  std::snprintf(deltaE, sizeof deltaE, "%.4f", palette.meanDeltaEOk);
  return std::to_string(palette.distinctColours) + " distinct colours; mean deltaE OK " + deltaE +
         " with these " + std::to_string(palette.colours.size());
}

}  // namespace

PictureColours::PictureColours(const PictureDocument& document, const TMainWindowLinks& links)
    : document_(document), links_(links) {}

void PictureColours::AddMainColours() {
  RequireShownPicture(document_, "take colours from");
  std::string text = "8";
  // An empty answer is a change of mind, as Cancel is.
  if (!InputQuery("Colours of the picture", "How many colours (2 to 32)?", text) || text.empty()) {
    return;
  }
  AddMainColours(StrToInt(text));
}

void PictureColours::AddMainColours(int count) {
  if (count < kFewestPaletteColours || count > kMostPaletteColours) {
    throw Exception("A palette of a picture has 2 to 32 colours, not " + std::to_string(count));
  }
  ReadOnlyRows rows(*document_.WorkPicture());
  const PicturePalette palette = KMeansPalette(rows, count);
  std::vector<PaletteEntry> swatches;
  for (const PictureColour& colour : palette.colours) {
    swatches.push_back({colour.colour, PictureColourName(colour)});
  }
  links_.addToPalette(swatches);
  links_.showPaletteStatus(StatusText(palette));
}
