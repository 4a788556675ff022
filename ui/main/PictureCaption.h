#pragma once

#include "toolkit/Form.h"
#include "ui/MainWindowLinks.h"
#include "ui/PictureDocument.h"

#include <string>

// Where the working image comes from, shown in the main window's caption and, for a converted
// picture, in the colour-info window; the caption ends with the colour-vision view in force.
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
  // The caption becomes `caption`, with the view's ending.
  void Show(const std::string& caption);
  // The caption ends with the document's view now in force.
  void ShowVision();

private:
  // The caption without the view's ending it was last given.
  std::string Plain() const;

  TForm& form_;
  const PictureDocument& document_;
  const TMainWindowLinks& links_;
  // What Show last put after the caption: VisionTitleSuffix of the view then in force.
  std::string suffix_;
};
