#include "ui/Unit1.h"

#include "engine/ColourText.h"
#include "toolkit/Clipboard.h"

#include <optional>
#include <string>

// Picking a colour from the shown picture and making a colour the picked one.

void TForm1::PickColour(int X, int Y) {
  const TColor colour = FDocument.Shown().Pixel(X, Y);
  SetPickColor(colour);
  FLinks.showPick(colour, X, Y);
}

void TForm1::SetPickColor(TColor colour) {
  FPickColor = colour;
  Edit3->SetText(std::to_string(colour.Red()));
  Edit4->SetText(std::to_string(colour.Green()));
  Edit5->SetText(std::to_string(colour.Blue()));
}

void TForm1::CopyPickColour() {
  SetClipboardText(HexText(FPickColor));
}

// X, Y: picture pixels.
void TForm1::ShowUnderCursor(int X, int Y) {
  const TBitmap& picture = FDocument.Shown();
  if (FLinks.colourInfoShown() && X >= 0 && Y >= 0 && X < picture.Width() && Y < picture.Height()) {
    FLinks.showUnderCursor(picture.Pixel(X, Y), X, Y);
  }
}

void TForm1::ShowUnderPointer() {
  if (!FLinks.colourInfoShown()) {
    return;
  }
  const std::optional<TPoint> at = Image3->PointerPicturePoint();
  if (at) {
    ShowUnderCursor(at->X, at->Y);
  }
}
