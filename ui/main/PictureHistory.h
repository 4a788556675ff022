#pragma once

#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "ui/PictureDocument.h"
#include "ui/main/NavigatorSide.h"
#include "ui/main/PictureCaption.h"

// Taking changes of the working image back and doing them again, with the view's zoom and
// scroll as they were.
class PictureHistory {
public:
  PictureHistory(PictureDocument& document, TForm& form, TImage& view, PictureCaption& caption,
                 NavigatorSide& navigator);

  // Ctrl+Z: takes back the last change of the working image (a generation, a scan, an opened
  // picture).
  void Undo();
  // Ctrl+Shift+Z, Ctrl+Y: does the last change taken back again.
  void Redo();

private:
  // Undo or Redo of the document, and the step it took shown as it was, scrolled as it was.
  void Step(bool (PictureDocument::*step)(PictureDocument::TScrollPlace&));

  PictureDocument& document_;
  TForm& form_;
  TImage& view_;
  PictureCaption& caption_;
  NavigatorSide& navigator_;
};
