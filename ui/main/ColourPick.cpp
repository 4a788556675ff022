#include "ui/main/ColourPick.h"

#include "engine/ColourText.h"
#include "toolkit/Clipboard.h"

#include <optional>
#include <string>

ColourPick::ColourPick(const PictureDocument& document, TImage& view, TChannelBoxes boxes,
                       const TMainWindowLinks& links)
    : document_(document), view_(view), boxes_(boxes), links_(links) {}

void ColourPick::PickAt(int x, int y) {
  const TColor colour = document_.Shown().Pixel(x, y);
  SetPickColour(colour);
  links_.showPick(colour, x, y);
  view_.SetFocus();
  links_.recordPick(colour);
}

void ColourPick::ChooseInDialog(TColorDialog& dialog) {
  if (dialog.Execute()) {
    Choose(dialog.Color());
  }
}

void ColourPick::TakeFromScreen(const TScreenPick& pick) {
  SetPickColour(pick.colour);
  links_.showScreenPick(pick);
  links_.recordPick(pick.colour);
}

void ColourPick::Choose(TColor colour) {
  SetPickColour(colour);
  links_.showChannels(colour);
  links_.recordPick(colour);
}

void ColourPick::SetPickColour(TColor colour) {
  FPickColor = colour;
  boxes_.red.SetText(std::to_string(colour.Red()));
  boxes_.green.SetText(std::to_string(colour.Green()));
  boxes_.blue.SetText(std::to_string(colour.Blue()));
}

void ColourPick::CopyPickColour() const {
  SetClipboardText(HexText(FPickColor));
}

void ColourPick::ShowUnderCursor(int x, int y) {
  const TBitmap& picture = document_.Shown();
  if (links_.colourInfoShown() && x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height()) {
    links_.showUnderCursor(picture.Pixel(x, y), x, y);
  }
}

void ColourPick::ShowUnderPointer() {
  if (!links_.colourInfoShown()) {
    return;
  }
  const std::optional<TPoint> at = view_.PointerPicturePoint();
  if (at) {
    ShowUnderCursor(at->X, at->Y);
  }
}
