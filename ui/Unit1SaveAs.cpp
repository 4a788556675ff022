#include "ui/Unit1.h"

#include "toolkit/base/Exceptions.h"
#include "toolkit/graphics/BmpFile.h"
#include "toolkit/picturefile/PngFile.h"
#include "ui/SavedPictureFormat.h"

#include <filesystem>
#include <string>

// Saving the shown picture: "save" as pal.bmp in the current directory, Ctrl+Shift+S under a
// name the user chooses.

void TForm1::Button5Click(TObject* /*Sender*/) {
  SaveShownPicture("pal.bmp");
}

void TForm1::SaveAs() {
  // Before the dialog: asking for a name that cannot be used would waste the user's time.
  RequireShownPicture("save");
  SaveDialog2->SetTitle("Save the picture as");
  SaveDialog2->SetFilter("PNG picture (*.png);;BMP picture (*.bmp)");
  SaveDialog2->SetDefaultExt("png");
  if (SaveDialog2->Execute()) {
    SaveShownPicture(SaveDialog2->FileName());
  }
}

void TForm1::SaveShownPicture(const std::string& fileName) {
  RequireShownPicture("save");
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
