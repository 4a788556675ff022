#include "ui/main/PictureCaption.h"

#include <string>

namespace {

std::string CaptionFor(const std::string& name) {
  return name.empty() ? PictureCaption::kPlainCaption : name + " - ShadeCube";
}

}  // namespace

PictureCaption::PictureCaption(TForm& form, const PictureDocument& document,
                               const TMainWindowLinks& links)
    : form_(form), document_(document), links_(links) {}

void PictureCaption::ShowOriginChange(const PictureDocument::TPictureOrigin& before) {
  if (form_.Caption() == CaptionFor(before.name)) {
    form_.SetCaption(CaptionFor(document_.Origin().name));
  }
  // The colour-info window says what opening did to the colours of the picture now worked on.
  links_.showColourConversion(document_.Origin().convertedFrom);
}

void PictureCaption::ShowOrigin() {
  form_.SetCaption(CaptionFor(document_.Origin().name));
}
