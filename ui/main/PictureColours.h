#pragma once

#include "ui/MainWindowLinks.h"
#include "ui/PictureDocument.h"

// Ctrl+Shift+E: the working picture's main colours into the palette, the picture unchanged.
class PictureColours {
public:
  PictureColours(const PictureDocument& document, const TMainWindowLinks& links);

  // Asks how many colours (2 to 32, 8 at first), finds them (KMeansPalette), adds them to the
  // palette largest share first, each named with its share and its nearest CSS name
  // ("36.2 % darkslategray"), and shows on the palette's status line the picture's number of
  // distinct colours and the mean deltaE OK of the picture drawn with only those colours.
  void AddMainColours();
  // The same for count colours, asking nothing. ASSUMPTION: the view shows a picture.
  void AddMainColours(int count);

private:
  const PictureDocument& document_;
  const TMainWindowLinks& links_;
};
