#include "PictureFiles.h"

#include "BmpFile.h"
#include "DocumentView.h"
#include "Exceptions.h"
#include "PictureFile.h"
#include "PngFile.h"
#include "SavedPictureFormat.h"

#include <filesystem>
#include <utility>

PictureFiles::PictureFiles(PictureDocument& document, TForm& form, TImage& view,
                           TOpenDialog& openDialog, TSaveDialog& saveDialog,
                           PictureCaption& caption, NavigatorSide& navigator)
    : FDocument(document),
      FForm(form),
      FView(view),
      FOpenDialog(openDialog),
      FSaveDialog(saveDialog),
      FCaption(caption),
      FNavigator(navigator) {}

void PictureFiles::OpenPictureDialog() {
  FOpenDialog.SetTitle("Open a picture");
  // The reader tells a format by the file's content, so a picture under any name opens.
  FOpenDialog.SetFilter(PictureFileFilter() + ";;All files (*)");
  if (FOpenDialog.Execute()) {
    OpenPicture(FOpenDialog.FileName());
  }
}

void PictureFiles::OpenPicture(const std::string& fileName) {
  // Read in full before anything changes: a refusal leaves the program as it was.
  TOpenedPicture picture = OpenPictureFile(fileName);
  const PictureDocument::TPictureOrigin origin{std::filesystem::path(fileName).filename().string(),
                                               {picture.bitmap->Width(), picture.bitmap->Height()},
                                               picture.convertedFrom};
  const PictureDocument::TPictureOrigin before = FDocument.Origin();
  FDocument.NewWorkPicture(
      std::move(picture.bitmap), origin, ScrollPlaceOf(FForm),
      [this, &before](TBitmap& /*opened*/) { FCaption.ShowOriginChange(before); });
  ShowDocumentPicture(FView, FDocument);
  FForm.HorzScrollBar().SetPosition(0);
  FForm.VertScrollBar().SetPosition(0);
  FCaption.ShowOrigin();
  FNavigator.ShowNewPicture();
}

void PictureFiles::OpenDroppedFiles(const std::vector<std::string>& files) {
  if (!files.empty()) {
    OpenPicture(files.front());
  }
}

void PictureFiles::SaveShownPicture(const std::string& fileName) {
  RequireShownPicture(FDocument, "save");
  const TSavedPictureFormat format = SavedPictureFormatOf(fileName);
  if (format == TSavedPictureFormat::Other) {
    std::error_code ignored;
    throw Exception("Cannot save \"" +
                    std::filesystem::absolute(fileName, ignored).lexically_normal().string() +
                    "\": ShadeCube saves PNG and BMP pictures, named .png or .bmp");
  }
  const TBitmap& picture = FDocument.Shown();
  if (format == TSavedPictureFormat::Png) {
    WritePngFile(fileName, picture);
  } else {
    WriteBmpFile(fileName, picture);
  }
}

void PictureFiles::SaveAs() {
  // Before the dialog: asking for a name that cannot be used would waste the user's time.
  RequireShownPicture(FDocument, "save");
  FSaveDialog.SetTitle("Save the picture as");
  FSaveDialog.SetFilter("PNG picture (*.png);;BMP picture (*.bmp)");
  FSaveDialog.SetDefaultExt("png");
  if (FSaveDialog.Execute()) {
    SaveShownPicture(FSaveDialog.FileName());
  }
}
