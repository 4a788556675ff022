#include "ui/Unit1.h"

#include <string>

// Where the working image comes from, and the caption that names it.

namespace {

std::string CaptionFor(const std::string& name) {
  return name.empty() ? TForm1::kPlainCaption : name + " - ShadeCube";
}

}  // namespace

void TForm1::ShowOriginChange(const TPictureOrigin& before) {
  if (Caption() == CaptionFor(before.name)) {
    SetCaption(CaptionFor(Origin().name));
  }
  // The colour-info window says what opening did to the colours of the picture now worked on.
  FLinks.showColourConversion(Origin().convertedFrom);
}

void TForm1::ShowOriginInCaption() {
  SetCaption(CaptionFor(Origin().name));
}
