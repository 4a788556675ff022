#include "ui/ControlTable.h"
#include "ui/Unit2.h"

// The colour-info window's controls, with their tooltips, what screen readers call them and
// their lines in the F1 help. The labels' captions say what they show ("X = 12", "On white:
// 2.14:1"), so the labels keep them as their names.

namespace {

// The readouts' rows below the channel boxes and the test tools, in client pixels.
constexpr int kFirstRowTop = 120;
constexpr int kRowStep = 28;
constexpr int kRows = 9;
constexpr int kFieldLeft = 16;
constexpr int kFieldWidth = 145;
constexpr int kCopyLeft = 168;
constexpr int kCopyWidth = 50;
constexpr int kFactsLeft = 232;
// The CSS Color 4 readouts below run longer ("oklab(70.93% -0.1765 0.1141)"); nothing stands
// right of their rows.
constexpr int kCssFieldWidth = 185;
constexpr int kCssCopyLeft = kFieldLeft + kCssFieldWidth + (kCopyLeft - kFieldLeft - kFieldWidth);
// The samples' own margin puts their text in line with the lines above. Side by side beside
// row 3, they stay clear of the lines below the rows of fields, which run as far right as the
// longest name or position.
constexpr int kSampleLeft = kFactsLeft - 3;
constexpr int kLargeSampleLeft = kSampleLeft + 36;
constexpr int RowTop(int row) {
  return kFirstRowTop + row * kRowStep;
}
// The nearest name, the under-the-cursor line and the colour conversion line come after the rows
// of fields, each on a line of its own: the longest CSS names do not fit beside the fields.
constexpr int kNameLineTop = RowTop(kRows) + 4;
constexpr int kCursorLineTop = kNameLineTop + 20;
constexpr int kConversionLineTop = kCursorLineTop + 20;
constexpr int kSeenAsLineTop = kConversionLineTop + 20;
constexpr int kPickMessageLineTop = kSeenAsLineTop + 20;

constexpr THelpLine kHelp[] = {
    {nullptr, "copy that readout"},
    {"Ctrl+C", "copy the picked colour as #RRGGBB"},
    {nullptr, "split the number into its four bytes"},
    {nullptr, "run the progress bar to the number"},
};
const THelpLine& kCopyHelp = kHelp[0];
const THelpLine& kSplitHelp = kHelp[2];
const THelpLine& kRunHelp = kHelp[3];

const THelpSection kHelpSections[] = {
    {"Colour-info window", kHelp},
};

const TControlRow<TForm2> kControls[] = {
    {.control = &TForm2::Label1,
     .place = {TForm2::kXLabelLeft, 8, TForm2::kXLabelWidth, 13},
     .caption = "Label1"},
    {.control = &TForm2::Label2, .place = {TForm2::kYLabelLeft, 8, 32, 13}, .caption = "Label2"},
    {.control = &TForm2::Label3, .place = {66, 28, 12, 16}, .caption = "R"},
    {.control = &TForm2::Label4, .place = {67, 58, 12, 16}, .caption = "G"},
    {.control = &TForm2::Label5, .place = {66, 90, 11, 16}, .caption = "B"},
    {.control = &TForm2::Edit1, .place = {16, 24, 41, 21}, .caption = "0", .name = "Red"},
    {.control = &TForm2::Edit2, .place = {16, 56, 41, 21}, .caption = "0", .name = "Green"},
    {.control = &TForm2::Edit3,
     .place = {16, 88, 41, 21},
     .caption = "0",
     .name = "Blue",
     .description = "Also byte 0 of the number split into bytes"},
    {.control = &TForm2::Edit4, .place = {88, 24, 41, 21}, .caption = "Edit1", .name = "Byte 1"},
    {.control = &TForm2::Edit5, .place = {88, 56, 41, 21}, .caption = "Edit2", .name = "Byte 2"},
    {.control = &TForm2::Edit6, .place = {88, 88, 41, 21}, .caption = "Edit3", .name = "Byte 3"},
    {.control = &TForm2::Edit7, .place = {160, 56, 121, 21}, .caption = "1000", .name = "Number"},
    {.control = &TForm2::Button1,
     .place = {160, 88, 75, 25},
     .caption = "Button1",
     .hint = "Splits the number beside it into its four bytes, low byte first",
     .name = "Split into bytes",
     .shownAs = true,
     .help = &kSplitHelp},
    {.control = &TForm2::Button2,
     .place = {240, 88, 75, 25},
     .caption = "start",
     .hint = "Runs the progress bar from 1 up to the number beside it",
     .name = "Run progress bar",
     .shownAs = true,
     .help = &kRunHelp},
    // Horizontal, 0..100, progress 0: the gauge as it is created.
    {.control = &TForm2::Gauge1, .place = {136, 16, 265, 25}, .name = "Progress run"},
    {.control = &TForm2::Edit8,
     .place = {kFieldLeft, RowTop(0), kFieldWidth, 21},
     .caption = "",
     .name = "Hex"},
    {.control = &TForm2::Button3,
     .place = {kCopyLeft, RowTop(0) - 2, kCopyWidth, 25},
     .caption = "Copy",
     .hint = "Copies the colour as #RRGGBB",
     .name = "Copy hex",
     .help = &kCopyHelp},
    {.control = &TForm2::Edit9,
     .place = {kFieldLeft, RowTop(1), kFieldWidth, 21},
     .caption = "",
     .name = "RGB"},
    {.control = &TForm2::Button4,
     .place = {kCopyLeft, RowTop(1) - 2, kCopyWidth, 25},
     .caption = "Copy",
     .hint = "Copies the colour as rgb(r, g, b)",
     .name = "Copy RGB",
     .help = &kCopyHelp},
    {.control = &TForm2::Edit10,
     .place = {kFieldLeft, RowTop(2), kFieldWidth, 21},
     .caption = "",
     .name = "HSL"},
    {.control = &TForm2::Button5,
     .place = {kCopyLeft, RowTop(2) - 2, kCopyWidth, 25},
     .caption = "Copy",
     .hint = "Copies the colour as hsl(h, s%, l%)",
     .name = "Copy HSL",
     .help = &kCopyHelp},
    {.control = &TForm2::Edit11,
     .place = {kFieldLeft, RowTop(3), kFieldWidth, 21},
     .caption = "",
     .name = "HSV"},
    {.control = &TForm2::Button6,
     .place = {kCopyLeft, RowTop(3) - 2, kCopyWidth, 25},
     .caption = "Copy",
     .hint = "Copies the colour as hsv(h, s%, v%)",
     .name = "Copy HSV",
     .help = &kCopyHelp},
    {.control = &TForm2::Label6, .place = {kFactsLeft, RowTop(0) + 4, 0, 13}, .caption = ""},
    {.control = &TForm2::Label7, .place = {kFactsLeft, RowTop(1) + 4, 0, 13}, .caption = ""},
    {.control = &TForm2::Label8, .place = {kFieldLeft, kNameLineTop, 0, 13}, .caption = ""},
    {.control = &TForm2::Label9, .place = {kFieldLeft, kCursorLineTop, 0, 13}, .caption = ""},
    {.control = &TForm2::Label10, .place = {kFieldLeft, kConversionLineTop, 0, 13}, .caption = ""},
    {.control = &TForm2::Label11, .place = {kFieldLeft, kSeenAsLineTop, 0, 13}, .caption = ""},
    {.control = &TForm2::Edit12,
     .place = {kFieldLeft, RowTop(4), kCssFieldWidth, 21},
     .caption = "",
     .name = "OKLCH"},
    {.control = &TForm2::Button7,
     .place = {kCssCopyLeft, RowTop(4) - 2, kCopyWidth, 25},
     .caption = "Copy",
     .hint = "Copies the colour as oklch(L% C H)",
     .name = "Copy OKLCH",
     .help = &kCopyHelp},
    {.control = &TForm2::Edit13,
     .place = {kFieldLeft, RowTop(5), kCssFieldWidth, 21},
     .caption = "",
     .name = "OKLab"},
    {.control = &TForm2::Button8,
     .place = {kCssCopyLeft, RowTop(5) - 2, kCopyWidth, 25},
     .caption = "Copy",
     .hint = "Copies the colour as oklab(L% a b)",
     .name = "Copy OKLab",
     .help = &kCopyHelp},
    {.control = &TForm2::Edit14,
     .place = {kFieldLeft, RowTop(6), kCssFieldWidth, 21},
     .caption = "",
     .name = "Lab"},
    {.control = &TForm2::Button9,
     .place = {kCssCopyLeft, RowTop(6) - 2, kCopyWidth, 25},
     .caption = "Copy",
     .hint = "Copies the colour as lab(L a b)",
     .name = "Copy Lab",
     .help = &kCopyHelp},
    {.control = &TForm2::Edit15,
     .place = {kFieldLeft, RowTop(7), kCssFieldWidth, 21},
     .caption = "",
     .name = "LCh"},
    {.control = &TForm2::Button10,
     .place = {kCssCopyLeft, RowTop(7) - 2, kCopyWidth, 25},
     .caption = "Copy",
     .hint = "Copies the colour as lch(L C H)",
     .name = "Copy LCh",
     .help = &kCopyHelp},
    {.control = &TForm2::Edit16,
     .place = {kFieldLeft, RowTop(8), kCssFieldWidth, 21},
     .caption = "",
     .name = "HWB"},
    {.control = &TForm2::Button11,
     .place = {kCssCopyLeft, RowTop(8) - 2, kCopyWidth, 25},
     .caption = "Copy",
     .hint = "Copies the colour as hwb(h w% b%)",
     .name = "Copy HWB",
     .help = &kCopyHelp},
    {.control = &TForm2::Label12, .place = {kFieldLeft, kPickMessageLineTop, 0, 13}, .caption = ""},
    {.control = &TForm2::Label13, .place = {kFactsLeft, RowTop(2) + 4, 0, 13}, .caption = ""},
    {.control = &TForm2::Label14,
     .place = {kSampleLeft, RowTop(3) - 2, 0, 0},
     .caption = "",
     .hint = "The picked colour as normal text on the background colour",
     .name = "Background sample, normal text"},
    {.control = &TForm2::Label15,
     .place = {kLargeSampleLeft, RowTop(3) - 6, 0, 0},
     .caption = "",
     .hint = "The picked colour as large bold text on the background colour",
     .name = "Background sample, large text"},
};

}  // namespace

std::span<const TControlRow<TForm2>> TForm2::Controls() {
  return kControls;
}

std::span<const THelpSection> TForm2::HelpSections() {
  return kHelpSections;
}
