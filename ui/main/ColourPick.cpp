#include "ColourPick.h"

#include "Clipboard.h"
#include "ColourText.h"

#include <optional>
#include <string>

ColourPick::ColourPick(const PictureDocument& document, TImage& view, TEdit& red, TEdit& green,
                       TEdit& blue, const TMainWindowLinks& links)
    : FDocument(document), FView(view), FRed(red), FGreen(green), FBlue(blue), FLinks(links) {}

void ColourPick::PickAt(int x, int y) {
  const TColor colour = FDocument.Shown().Pixel(x, y);
  SetPickColor(colour);
  FLinks.showPick(colour, x, y);
  FView.SetFocus();
}

void ColourPick::ChooseInDialog(TColorDialog& dialog) {
  if (dialog.Execute()) {
    SetPickColor(dialog.Color());
    FLinks.showChannels(dialog.Color());
  }
}

void ColourPick::SetPickColor(TColor colour) {
  FPickColor = colour;
  FRed.SetText(std::to_string(colour.Red()));
  FGreen.SetText(std::to_string(colour.Green()));
  FBlue.SetText(std::to_string(colour.Blue()));
}

void ColourPick::CopyPickColour() const {
  SetClipboardText(HexText(FPickColor));
}

void ColourPick::ShowUnderCursor(int x, int y) {
  const TBitmap& picture = FDocument.Shown();
  if (FLinks.colourInfoShown() && x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height()) {
    FLinks.showUnderCursor(picture.Pixel(x, y), x, y);
  }
}

void ColourPick::ShowUnderPointer() {
  if (!FLinks.colourInfoShown()) {
    return;
  }
  const std::optional<TPoint> at = FView.PointerPicturePoint();
  if (at) {
    ShowUnderCursor(at->X, at->Y);
  }
}
