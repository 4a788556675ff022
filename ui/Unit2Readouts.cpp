#include "ui/Unit2.h"

#include "engine/ColourText.h"
#include "engine/ContrastRatio.h"
#include "engine/ContrastVerdict.h"
#include "engine/CssColourText.h"
#include "engine/NearestCssName.h"
#include "engine/VisionViewText.h"
#include "toolkit/Clipboard.h"

#include <string>

// The colour-info window's readouts: the shown colour as text in the forms people paste into
// code and design tools, its contrast against white and black, its nearest CSS name, and the
// colour under the mouse on the main view.

namespace {

std::string ContrastText(const char* against, TColor colour, TColor background) {
  const double ratio = ContrastRatio(colour, background);
  const std::string level = ContrastLevelName(NormalTextLevel(ratio));
  return std::string("On ") + against + ": " + ContrastRatioText(ratio) +
         (level.empty() ? "" : " " + level);
}

}  // namespace

void TForm2::SetUpReadouts() {
  // Down to a little below the last line, from where the client area ended before the readouts.
  constexpr int kDesignClientBottom = 128;
  constexpr int kBelowLastLine = 24;
  SetHeight(Height() + Label12->Top() + kBelowLastLine - kDesignClientBottom);
  for (TEdit* field : {Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Edit15, Edit16}) {
    field->SetReadOnly(true);
  }
  // The sizes at which WCAG 2 tells normal text from large text.
  Label14->SetFont(TFont{"MS Sans Serif", -14, false});
  Label15->SetFont(TFont{"MS Sans Serif", -24, true});
  ShowReadouts(FShownColour);
}

void TForm2::ShowReadouts(TColor colour) {
  FShownColour = colour;
  Edit8->SetText(HexText(colour));
  Edit9->SetText(RgbText(colour));
  Edit10->SetText(HslText(colour));
  Edit11->SetText(HsvText(colour));
  Edit12->SetText(OkLchText(colour));
  Edit13->SetText(OkLabText(colour));
  Edit14->SetText(LabText(colour));
  Edit15->SetText(LchText(colour));
  Edit16->SetText(HwbText(colour));
  Label6->SetCaption(ContrastText("white", colour, clWhite));
  Label7->SetCaption(ContrastText("black", colour, clBlack));
  Label8->SetCaption("Nearest name: " + std::string(NearestCssName(colour)));
  Label11->SetCaption(SeenAsLine(colour, FVision));
  ShowOnBackground();
}

void TForm2::ShowBackground(TColor background) {
  FBackground = background;
  ShowOnBackground();
  // On top of the main window, which keeps the keyboard, as after a pick.
  ShowInactive();
}

void TForm2::ShowOnBackground() {
  if (!FBackground) {
    return;
  }
  Label13->SetCaption(ContrastVerdictText(FShownColour, *FBackground));
  for (TLabel* sample : {Label14, Label15}) {
    sample->SetCaption("Aa");
    sample->SetFontColor(FShownColour);
    sample->SetColor(*FBackground);
  }
}

void TForm2::ShowUnderCursor(TColor colour, int x, int y) {
  Label9->SetCaption("Under the cursor: " + HexText(colour) + " at " + std::to_string(x) + ", " +
                     std::to_string(y));
}

void TForm2::ShowColourConversion(const std::string& convertedFrom) {
  Label10->SetCaption(convertedFrom.empty() ? "" : "converted to sRGB from " + convertedFrom);
}

void TForm2::ShowVisionView(const VisionView& vision) {
  FVision = vision;
  Label11->SetCaption(SeenAsLine(FShownColour, FVision));
}

void TForm2::ShowPickMessage(const std::string& message) {
  Label12->SetCaption(message);
}

void TForm2::CopyColour() {
  SetClipboardText(HexText(FShownColour));
}
