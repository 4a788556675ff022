#include "ui/main/PictureCaption.h"

#include "engine/VisionViewText.h"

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
  if (Plain() == CaptionFor(before.name)) {
    Show(CaptionFor(document_.Origin().name));
  }
  // The colour-info window says what opening did to the colours of the picture now worked on.
  links_.showColourConversion(document_.Origin().convertedFrom);
}

void PictureCaption::ShowOrigin() {
  Show(CaptionFor(document_.Origin().name));
}

void PictureCaption::Show(const std::string& caption) {
  suffix_ = VisionTitleSuffix(document_.Vision());
  form_.SetCaption(caption + suffix_);
}

void PictureCaption::ShowVision() {
  Show(Plain());
}

std::string PictureCaption::Plain() const {
  std::string caption = form_.Caption();
  if (caption.ends_with(suffix_)) {
    return caption.substr(0, caption.size() - suffix_.size());
  }
  return caption;
}
