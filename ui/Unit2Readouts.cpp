#include "Unit2.h"

#include "Clipboard.h"
#include "ColourText.h"
#include "ContrastRatio.h"
#include "NearestCssName.h"
#include "Place.h"

#include <string>

// The colour-info window's readouts: the shown colour as text in the forms people paste into
// code and design tools, its contrast against white and black, its nearest CSS name, and the
// colour under the mouse on the main view.

namespace {

// Rows below the channel boxes and the test tools, in client pixels.
constexpr int kFirstRowTop = 120;
constexpr int kRowStep = 28;
constexpr int kRows = 4;
constexpr int kFieldLeft = 16;
constexpr int kFieldWidth = 145;
constexpr int kCopyLeft = 168;
constexpr int kCopyWidth = 50;
constexpr int kFactsLeft = 232;
// The nearest name, the under-the-cursor line and the colour conversion line come after the rows
// of fields, each on a line of its own: the longest CSS names do not fit beside the fields.
constexpr int kNameLineTop = kFirstRowTop + kRows * kRowStep + 4;
constexpr int kCursorLineTop = kNameLineTop + 20;
constexpr int kConversionLineTop = kCursorLineTop + 20;
// How much taller the window grows for all of this.
constexpr int kReadoutsHeight = kConversionLineTop + 24 - 128;

TLabel* PlaceFact(TForm& form, int left, int top) {
  TLabel* label = Place<TLabel>(form, left, top, 0, 13);
  label->SetCaption("");
  return label;
}

std::string ContrastText(const char* against, TColor colour, TColor background) {
  const double ratio = ContrastRatio(colour, background);
  const std::string level = ContrastLevelName(NormalTextLevel(ratio));
  return std::string("On ") + against + ": " + ContrastRatioText(ratio) +
         (level.empty() ? "" : " " + level);
}

}  // namespace

void TForm2::CreateReadouts() {
  SetHeight(Height() + kReadoutsHeight);
  TEdit** fields[kRows] = {&Edit8, &Edit9, &Edit10, &Edit11};
  TButton** buttons[kRows] = {&Button3, &Button4, &Button5, &Button6};
  for (int row = 0; row < kRows; ++row) {
    const int top = kFirstRowTop + row * kRowStep;
    TEdit* field = PlaceEdit(*this, kFieldLeft, top, kFieldWidth, "");
    field->SetReadOnly(true);
    *fields[row] = field;
    *buttons[row] = PlaceButton(*this, kCopyLeft, top - 2, kCopyWidth, "Copy");
  }
  Label6 = PlaceFact(*this, kFactsLeft, kFirstRowTop + 4);
  Label7 = PlaceFact(*this, kFactsLeft, kFirstRowTop + kRowStep + 4);
  Label8 = PlaceFact(*this, kFieldLeft, kNameLineTop);
  Label9 = PlaceFact(*this, kFieldLeft, kCursorLineTop);
  Label10 = PlaceFact(*this, kFieldLeft, kConversionLineTop);
  Button3->SetHint("Copies the colour as #RRGGBB");
  Button4->SetHint("Copies the colour as rgb(r, g, b)");
  Button5->SetHint("Copies the colour as hsl(h, s%, l%)");
  Button6->SetHint("Copies the colour as hsv(h, s%, v%)");
  ShowReadouts(FShownColour);
}

void TForm2::ShowReadouts(TColor colour) {
  FShownColour = colour;
  Edit8->SetText(HexText(colour));
  Edit9->SetText(RgbText(colour));
  Edit10->SetText(HslText(colour));
  Edit11->SetText(HsvText(colour));
  Label6->SetCaption(ContrastText("white", colour, clWhite));
  Label7->SetCaption(ContrastText("black", colour, clBlack));
  Label8->SetCaption("Nearest name: " + std::string(NearestCssName(colour)));
}

void TForm2::ShowUnderCursor(TColor colour, int x, int y) {
  Label9->SetCaption("Under the cursor: " + HexText(colour) + " at " + std::to_string(x) + ", " +
                     std::to_string(y));
}

void TForm2::ShowColourConversion(const std::string& convertedFrom) {
  Label10->SetCaption(convertedFrom.empty() ? "" : "converted to sRGB from " + convertedFrom);
}

void TForm2::CopyColour() {
  SetClipboardText(HexText(FShownColour));
}
