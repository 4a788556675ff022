#include "ui/main/PictureColoursOnCube.h"

#include "engine/ColourFootprint.h"
#include "engine/CubeGenerator.h"
#include "engine/DistinctColours.h"
#include "toolkit/graphics/ReadOnlyRows.h"
#include "ui/main/DocumentView.h"

#include <memory>

PictureColoursOnCube::PictureColoursOnCube(const PictureDocument& document,
                                           LongOperations& operations,
                                           const TMainWindowLinks& links)
    : document_(document), operations_(operations), links_(links) {}

void PictureColoursOnCube::Show() {
  std::unique_ptr<TBitmap> picture;
  std::int64_t count = 0;
  operations_.Run(
      [this, &picture] {
        RequireShownPicture(document_, "scan");
        // A 24-bit copy that shares the shown picture's pixels (ReadOnlyRows reads them in
        // place), so that the tally does not depend on what the document shows meanwhile.
        picture = std::make_unique<TBitmap>();
        picture->Assign(document_.Shown());
        picture->SetPixelFormat(TPixelFormat::pf24bit);
        // The footprint writes every byte of it.
        return TBitmap::Unfilled(kCubeSide, kCubeSide, TPixelFormat::pf24bit);
      },
      [&picture, &count](TBitmap& cube, const ProgressCallback& progress) {
        ReadOnlyRows rows(*picture);
        const ColourSet colours = DistinctColours(rows);
        picture.reset();
        count = colours.Count();
        PaintColourFootprint(colours, cube, progress);
      },
      PictureDocument::TPictureOrigin{});
  if (links_.showPaletteStatus) {
    links_.showPaletteStatus(PictureColourCountText(count));
  }
}

std::string PictureColourCountText(std::int64_t count) {
  const std::string digits = std::to_string(count);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) {
      grouped += ',';
    }
    grouped += digits[i];
  }
  return "The picture has " + grouped + (count == 1 ? " colour" : " colours");
}
