#include "PictureCaption.h"

#include <string>

namespace {

std::string CaptionFor(const std::string& name) {
  return name.empty() ? PictureCaption::kPlainCaption : name + " - ShadeCube";
}

}  // namespace

PictureCaption::PictureCaption(TForm& form, const PictureDocument& document,
                               const TMainWindowLinks& links)
    : FForm(form), FDocument(document), FLinks(links) {}

void PictureCaption::ShowOriginChange(const PictureDocument::TPictureOrigin& before) {
  if (FForm.Caption() == CaptionFor(before.name)) {
    FForm.SetCaption(CaptionFor(FDocument.Origin().name));
  }
  // The colour-info window says what opening did to the colours of the picture now worked on.
  FLinks.showColourConversion(FDocument.Origin().convertedFrom);
}

void PictureCaption::ShowOrigin() {
  FForm.SetCaption(CaptionFor(FDocument.Origin().name));
}
