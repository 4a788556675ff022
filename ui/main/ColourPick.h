#pragma once

#include "toolkit/ColorDialog.h"
#include "toolkit/Edit.h"
#include "toolkit/Image.h"
#include "toolkit/ScreenPick.h"
#include "ui/MainWindowLinks.h"
#include "ui/PictureDocument.h"

// The picked colour: picking it from the shown picture, choosing it in the colour dialog, its
// channels in the channel boxes, copying it; and the colour under the mouse for the colour-info
// window.
class ColourPick {
public:
  // Where the picked colour's channels are written.
  struct TChannelBoxes {
    TEdit& red;
    TEdit& green;
    TEdit& blue;
  };

  ColourPick(const PictureDocument& document, TImage& view, TChannelBoxes boxes,
             const TMainWindowLinks& links);

  TColor PickColor() const { return FPickColor; }
  // The one way to pick from the picture, for a left press, Enter or Space and Ctrl+G: the
  // shown picture's own pixel (x, y), shown with the position in the colour-info window. The
  // keyboard stays with the view, to move the crosshair and pick again; the colour-info window
  // comes up above the main window without taking it.
  void PickAt(int x, int y);
  // The chosen colour becomes the picked colour and the colour-info window shows it; the
  // pick's position stays.
  void ChooseInDialog(TColorDialog& dialog);
  // A colour picked on the screen becomes the picked colour as one chosen in the dialog does,
  // and the colour-info window comes up with it and where on the screen it was.
  void TakeFromScreen(const TScreenPick& pick);
  // colour becomes the picked colour as choosing it in the dialog makes it.
  void Choose(TColor colour);
  // Ctrl+C: the picked colour as #RRGGBB to the clipboard.
  void CopyPickColour() const;
  // Shows the colour at picture pixel (x, y), where the picture has one, in the colour-info
  // window while that is shown.
  void ShowUnderCursor(int x, int y);
  // The same for the pixel under the mouse pointer, where it is over the view.
  void ShowUnderPointer();

private:
  // Makes colour the picked colour and writes its channels into the channel boxes.
  void SetPickColour(TColor colour);

  const PictureDocument& document_;
  TImage& view_;
  TChannelBoxes boxes_;
  const TMainWindowLinks& links_;
  TColor FPickColor = clBlack;
};
