#include "ui/Unit1.h"

#include "toolkit/picturefile/PictureFile.h"

#include <filesystem>
#include <string>
#include <utility>

// Opening the user's own picture as the working image: Ctrl+O, a drop, or the command line.

void TForm1::OpenPictureDialog() {
  OpenDialog1->SetTitle("Open a picture");
  // The reader tells a format by the file's content, so a picture under any name opens.
  OpenDialog1->SetFilter(PictureFileFilter() + ";;All files (*)");
  if (OpenDialog1->Execute()) {
    OpenPicture(OpenDialog1->FileName());
  }
}

void TForm1::OpenPicture(const std::string& fileName) {
  // Read in full before anything changes: a refusal leaves the program as it was.
  TOpenedPicture picture = OpenPictureFile(fileName);
  const TPictureOrigin origin{std::filesystem::path(fileName).filename().string(),
                              {picture.bitmap->Width(), picture.bitmap->Height()},
                              picture.convertedFrom};
  const TPictureOrigin before = Origin();
  FDocument.NewWorkPicture(std::move(picture.bitmap), origin, ScrollPlace(),
                           [this, &before](TBitmap& /*opened*/) { ShowOriginChange(before); });
  ShowDocumentPicture();
  HorzScrollBar().SetPosition(0);
  VertScrollBar().SetPosition(0);
  ShowOriginInCaption();
  ShowNewPictureInNavigator();
}

void TForm1::OpenDroppedFiles(const std::vector<std::string>& files) {
  if (!files.empty()) {
    OpenPicture(files.front());
  }
}
