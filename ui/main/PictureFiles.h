#pragma once

#include "toolkit/FileDialog.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "ui/PictureDocument.h"
#include "ui/main/NavigatorSide.h"
#include "ui/main/PictureCaption.h"

#include <string>
#include <vector>

// The user's own pictures: opening one as the working image (Ctrl+O, a drop, the command line)
// and saving the shown picture ("save" as pal.bmp, Ctrl+Shift+S under a chosen name).
class PictureFiles {
public:
  PictureFiles(PictureDocument& document, TForm& form, TImage& view, TOpenDialog& openDialog,
               TSaveDialog& saveDialog, PictureCaption& caption, NavigatorSide& navigator);

  // Ctrl+O: asks for a picture file and opens it.
  void OpenPictureDialog();
  // Makes the picture in fileName the working image, shown at full size from its top-left
  // corner, with the file's name in the caption. A picture that cannot be opened changes
  // nothing.
  void OpenPicture(const std::string& fileName);
  // Files dropped on any of the windows: the first is opened.
  void OpenDroppedFiles(const std::vector<std::string>& files);
  // Saves the document's shown picture (no crosshair in it) as PNG or BMP by the name's
  // extension.
  void SaveShownPicture(const std::string& fileName);
  // Ctrl+Shift+S: saves the shown picture under a name the user chooses, as PNG or BMP.
  void SaveAs();

private:
  PictureDocument& document_;
  TForm& form_;
  TImage& view_;
  TOpenDialog& openDialog_;
  TSaveDialog& saveDialog_;
  PictureCaption& caption_;
  NavigatorSide& navigator_;
};
