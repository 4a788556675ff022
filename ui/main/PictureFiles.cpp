#include "ui/main/PictureFiles.h"

#include "toolkit/base/Exceptions.h"
#include "toolkit/graphics/BmpFile.h"
#include "toolkit/picturefile/PictureFile.h"
#include "toolkit/picturefile/PngFile.h"
#include "ui/SavedPictureFormat.h"
#include "ui/main/DocumentView.h"

#include <filesystem>
#include <utility>

PictureFiles::PictureFiles(PictureDocument& document, TForm& form, TImage& view,
                           TOpenDialog& openDialog, TSaveDialog& saveDialog,
                           PictureCaption& caption, NavigatorSide& navigator)
    : document_(document),
      form_(form),
      view_(view),
      openDialog_(openDialog),
      saveDialog_(saveDialog),
      caption_(caption),
      navigator_(navigator) {}

void PictureFiles::OpenPictureDialog() {
  openDialog_.SetTitle("Open a picture");
  // The reader tells a format by the file's content, so a picture under any name opens.
  openDialog_.SetFilter(PictureFileFilter() + ";;All files (*)");
  if (openDialog_.Execute()) {
    OpenPicture(openDialog_.FileName());
  }
}

void PictureFiles::OpenPicture(const std::string& fileName) {
  // Read in full before anything changes: a refusal leaves the program as it was.
  TOpenedPicture picture = OpenPictureFile(fileName);
  const PictureDocument::TPictureOrigin origin{std::filesystem::path(fileName).filename().string(),
                                               {picture.bitmap->Width(), picture.bitmap->Height()},
                                               picture.convertedFrom};
  const PictureDocument::TPictureOrigin before = document_.Origin();
  document_.NewWorkPicture(
      std::move(picture.bitmap), origin, ScrollPlaceOf(form_),
      [this, &before](TBitmap& /*opened*/) { caption_.ShowOriginChange(before); });
  ShowDocumentPicture(view_, document_);
  form_.HorzScrollBar().SetPosition(0);
  form_.VertScrollBar().SetPosition(0);
  caption_.ShowOrigin();
  navigator_.ShowNewPicture();
}

void PictureFiles::OpenDroppedFiles(const std::vector<std::string>& files) {
  if (!files.empty()) {
    OpenPicture(files.front());
  }
}

void PictureFiles::SaveShownPicture(const std::string& fileName) {
  RequireShownPicture(document_, "save");
  const TSavedPictureFormat format = SavedPictureFormatOf(fileName);
  if (format == TSavedPictureFormat::Other) {
    std::error_code ignored;
    throw Exception("Cannot save \"" +
                    std::filesystem::absolute(fileName, ignored).lexically_normal().string() +
                    "\": ShadeCube saves PNG and BMP pictures, named .png or .bmp");
  }
  const TBitmap& picture = document_.Shown();
  if (format == TSavedPictureFormat::Png) {
    WritePngFile(fileName, picture);
  } else {
    WriteBmpFile(fileName, picture);
  }
}

void PictureFiles::SaveAs() {
  // Before the dialog: asking for a name that cannot be used would waste the user's time.
  RequireShownPicture(document_, "save");
  saveDialog_.SetTitle("Save the picture as");
  saveDialog_.SetFilter("PNG picture (*.png);;BMP picture (*.bmp)");
  saveDialog_.SetDefaultExt("png");
  if (saveDialog_.Execute()) {
    SaveShownPicture(saveDialog_.FileName());
  }
}
