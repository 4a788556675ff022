#include "Unit1.h"

#include <string>

// Where the working image comes from, and the caption that names it.

namespace {

std::string CaptionFor(const std::string& name) {
  return name.empty() ? TForm1::kPlainCaption : name + " - ShadeCube";
}

}  // namespace

void TForm1::SetOrigin(const TPictureOrigin& origin) {
  if (Caption() == CaptionFor(FOrigin.name)) {
    SetCaption(CaptionFor(origin.name));
  }
  FOrigin = origin;
  // The colour-info window says what opening did to the colours of the picture now worked on.
  FLinks.showColourConversion(FOrigin.convertedFrom);
}

void TForm1::ShowOriginInCaption() {
  SetCaption(CaptionFor(FOrigin.name));
}
