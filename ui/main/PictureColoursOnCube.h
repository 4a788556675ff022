#pragma once

#include "ui/MainWindowLinks.h"
#include "ui/PictureDocument.h"
#include "ui/main/LongOperations.h"

#include <cstdint>
#include <string>

// Ctrl+Shift+U: the shown picture's colours on the cube of all colours.
class PictureColoursOnCube {
public:
  PictureColoursOnCube(const PictureDocument& document, LongOperations& operations,
                       const TMainWindowLinks& links);

  // Makes the cube the working image, undoable, with every colour no pixel of the shown picture
  // has turned white, and tells the palette window's status line how many colours the picture
  // has. Without a shown picture it refuses, changing nothing.
  void Show();

private:
  const PictureDocument& document_;
  LongOperations& operations_;
  const TMainWindowLinks& links_;
};

// "The picture has 1,234,567 colours" ("1 colour" for one).
std::string PictureColourCountText(std::int64_t count);
