#pragma once

#include "toolkit/Form.h"
#include "ui/MainWindowLinks.h"
#include "ui/PictureDocument.h"

// Where the working image comes from, shown in the main window's caption and, for a converted
// picture, in the colour-info window.
class PictureCaption {
public:
  PictureCaption(TForm& form, const PictureDocument& document, const TMainWindowLinks& links);

  // The caption while it names no picture.
  static constexpr const char* kPlainCaption = "Form1";

  // The working image now comes from the document's origin; a caption that named `before`'s
  // picture names the new one's.
  void ShowOriginChange(const PictureDocument::TPictureOrigin& before);
  // The caption names the working image's picture (or is the plain caption for none).
  void ShowOrigin();

private:
  TForm& form_;
  const PictureDocument& document_;
  const TMainWindowLinks& links_;
};
