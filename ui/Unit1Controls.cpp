#include "ui/ControlTable.h"
#include "ui/Unit1.h"

// The main window's controls, with their tooltips, what screen readers call them and their
// lines in the F1 help; and the help's lists of the mouse actions and keys on the main window.
// Buttons with a clear caption keep it as their name.

namespace {

constexpr THelpLine kControlsHelp[] = {
    {nullptr, "fill the view with the colour cube"},
    {nullptr, "choose the picked colour in the colour dialog"},
    {nullptr, "draw the shades from the first percentage box to the second"},
    {"Track bars",
     "set the percentages and redraw the shades\n(click beside the handle: 2 steps; arrow keys: "
     "1)"},
    {nullptr, "turn white every shade of the red, green and blue boxes' colour"},
    {nullptr, "save the picture as shown to pal.bmp"},
    {"100% 75% 50% 25% 10%", "show the picture at that size"},
    {"Set, Clc", "copy the lighter strip into the swatch, clear the swatch"},
    {nullptr, "open the navigator"},
};
const THelpLine& kSetBitMapHelp = kControlsHelp[0];
const THelpLine& kChooseColourHelp = kControlsHelp[1];
const THelpLine& kSetPaletteHelp = kControlsHelp[2];
const THelpLine& kTrackBarsHelp = kControlsHelp[3];
const THelpLine& kScanHelp = kControlsHelp[4];
const THelpLine& kSaveHelp = kControlsHelp[5];
const THelpLine& kZoomHelp = kControlsHelp[6];
const THelpLine& kSwatchHelp = kControlsHelp[7];
const THelpLine& kNavigatorHelp = kControlsHelp[8];

constexpr THelpLine kMouseHelp[] = {
    {"Move", "move the crosshair"},
    {"Left press", "pick the colour under the pointer"},
    {"Shift+left press", "choose the background colour to read the pick on"},
    {"Right drag", "pan the picture"},
    {"Wheel, Shift+wheel", "scroll up and down, left and right"},
    {"Ctrl+wheel", "zoom in or out around the pointer"},
    {"Right-click a strip", "copy the shades, or export them as a palette"},
    {"Drop a picture file", "open it (on any of the three windows)"},
};

constexpr THelpLine kViewKeysHelp[] = {
    {"Arrows", "move the crosshair by one pixel (with Shift: ten)"},
    {"Enter, Space", "pick under the crosshair"},
    {"Ctrl+=, Ctrl+-", "next larger or smaller zoom level, 10 to 3200 %"},
    {"Ctrl+0", "full size"},
    {"Tab", "back to the controls"},
};

constexpr THelpLine kWindowKeysHelp[] = {
    {"Ctrl+O", "open a picture: PNG, JPEG, BMP, GIF, WebP or TIFF"},
    {"Ctrl+Shift+S", "save the picture as shown, as PNG or BMP by its name"},
    {"Ctrl+Z", "take back the last change of the picture (Set BitMap, Scan, open...)"},
    {"Ctrl+Shift+Z, Ctrl+Y", "do it again"},
    {"Ctrl+C", "copy the picked colour as #RRGGBB"},
    {"Ctrl+G", "go to the first pixel of a colour (any CSS form) and pick it"},
    {"Ctrl+Shift+G", "go to the pixel nearest in colour to a typed one and pick it"},
    {"Ctrl+B", "choose the background colour, typed as for Ctrl+G"},
    {"Ctrl+K", "contrast map: keep only the colours readable on the background"},
    {"Ctrl+Shift+U", "the picture's colours on the cube, the others white"},
    {"Ctrl+Shift+P", "pick a colour anywhere on the screen (in any window)"},
    {"F1", "this help"},
};

constexpr THelpLine kVisionHelp[] = {
    {"Alt+1 to Alt+5",
     "show the picture in normal vision, or as a protan, deutan, tritan\n"
     "or achromat sees it, as the average viewer of each type sees a\n"
     "standard sRGB display (not one person's own sight); picking,\n"
     "readouts, Scan and saving keep the true colours"},
    {"Alt+Up, Alt+Down", "more or less severe protan, deutan or tritan, 10 to 100 %"},
    {"Ctrl+Shift+D", "make the picture as the view shows it the working picture"},
    {"Ctrl+Shift+F", "whiten every colour the view cannot tell from the picked one"},
};

constexpr THelpLine kScreenPickHelp[] = {
    {"Move, arrows", "move the loupe by one pixel (with Shift: ten)"},
    {"Left press, Enter", "pick the colour in the loupe's outline"},
    {"1, 3, 5", "pick one pixel, or the average of 3 x 3 or 5 x 5"},
    {"Escape, right press", "cancel: the picked colour stays"},
};

const THelpSection kHelpSections[] = {
    {"Main window", kControlsHelp},
    {"Mouse on the picture", kMouseHelp},
    {"Keys on the picture, after a pick", kViewKeysHelp},
    {"Keys in the main window", kWindowKeysHelp},
    {"Colour-vision views", kVisionHelp},
    {"Picking from the screen", kScreenPickHelp},
};

const TControlRow<TForm1> kControls[] = {
    {.control = &TForm1::Image1, .place = {8, 88, 50, 100}, .name = "Lighter shades"},
    {.control = &TForm1::Image2, .place = {64, 88, 50, 100}, .name = "Darker shades"},
    {.control = &TForm1::Image3,
     .place = {kViewLeft, 0, kCubeSide, kCubeSide},
     .name = "Colour cube view",
     .description = "A left press picks the colour under the pointer; after a pick the arrow "
                    "keys move the crosshair and Enter picks under it"},
    {.control = &TForm1::Gauge1, .place = {0, 376, 25, 313}, .name = "Progress"},
    {.control = &TForm1::Label1,
     .place = {32, 432, 31, 16},
     .caption = "Time",
     .name = "Elapsed time"},
    {.control = &TForm1::Image4, .place = {32, 536, 17, 150}, .name = "Swatch"},
    {.control = &TForm1::Button1,
     .place = {8, 8, 75, 25},
     .caption = "Set BitMap",
     .hint = "Fills the view with the colour cube: every 24-bit colour once",
     .help = &kSetBitMapHelp},
    {.control = &TForm1::Button2,
     .place = {8, 32, 75, 25},
     .caption = "Button2",
     .hint = "Opens the colour dialog; the colour chosen there becomes the picked colour",
     .name = "Choose colour",
     .shownAs = true,
     .help = &kChooseColourHelp},
    {.control = &TForm1::Button3,
     .place = {8, 56, 75, 25},
     .caption = "Set Palette",
     .hint = "Draws the picked colour's lighter and darker shades, from the first percentage "
             "box to the second",
     .help = &kSetPaletteHelp},
    {.control = &TForm1::Edit1,
     .place = {8, 192, 65, 21},
     .caption = "0",
     .name = "Start percentage"},
    {.control = &TForm1::Edit2,
     .place = {8, 216, 65, 21},
     .caption = "100",
     .name = "End percentage"},
    {.control = &TForm1::TrackBar1,
     .place = {0, 248, 121, 45},
     .name = "Start percentage",
     .description = "Sets the start percentage and redraws the shades",
     .help = &kTrackBarsHelp},
    {.control = &TForm1::TrackBar2,
     .place = {0, 296, 121, 45},
     .name = "End percentage",
     .description = "Sets the end percentage and redraws the shades",
     .help = &kTrackBarsHelp},
    {.control = &TForm1::Edit3, .place = {8, 344, 33, 21}, .caption = "0", .name = "Red"},
    {.control = &TForm1::Edit4, .place = {48, 344, 33, 21}, .caption = "0", .name = "Green"},
    {.control = &TForm1::Edit5, .place = {88, 344, 33, 21}, .caption = "0", .name = "Blue"},
    {.control = &TForm1::Button4,
     .place = {32, 376, 75, 25},
     .caption = "Scan",
     .hint = "Turns white every pixel that is a shade of the colour in the red, green and blue "
             "boxes, over the percentage range",
     .help = &kScanHelp},
    {.control = &TForm1::Button5,
     .place = {32, 400, 75, 25},
     .caption = "save",
     .hint = "Saves the picture as shown to pal.bmp in the current directory",
     .help = &kSaveHelp},
    {.control = &TForm1::Button6,
     .place = {32, 456, 33, 25},
     .caption = "75%",
     .hint = "Shows the picture at 75 %",
     .name = "Zoom to 75%",
     .help = &kZoomHelp},
    {.control = &TForm1::Button13,
     .place = {64, 456, 33, 25},
     .caption = "100%",
     .hint = "Shows the picture at full size",
     .name = "Zoom to 100%",
     .help = &kZoomHelp},
    {.control = &TForm1::Button7,
     .place = {32, 480, 33, 25},
     .caption = "50%",
     .hint = "Shows the picture at 50 %",
     .name = "Zoom to 50%",
     .help = &kZoomHelp},
    {.control = &TForm1::Button8,
     .place = {64, 480, 33, 25},
     .caption = "25%",
     .hint = "Shows the picture at 25 %",
     .name = "Zoom to 25%",
     .help = &kZoomHelp},
    {.control = &TForm1::Button12,
     .place = {32, 504, 33, 25},
     .caption = "10%",
     .hint = "Shows the picture at 10 %",
     .name = "Zoom to 10%",
     .help = &kZoomHelp},
    {.control = &TForm1::Button10,
     .place = {56, 544, 33, 25},
     .caption = "Set",
     .hint = "Copies the lighter strip into the swatch",
     .name = "Set swatch",
     .shownAs = true,
     .help = &kSwatchHelp},
    {.control = &TForm1::Button11,
     .place = {56, 568, 33, 25},
     .caption = "Clc",
     .hint = "Clears the swatch",
     .name = "Clear swatch",
     .shownAs = true,
     .help = &kSwatchHelp},
    {.control = &TForm1::Button9,
     .place = {56, 616, 65, 25},
     .caption = "Навагатор",
     .hint = "Opens the navigator: the whole picture small, to jump to any part of it",
     .name = "Navigator",
     .shownAs = true,
     .help = &kNavigatorHelp},
};

}  // namespace

std::span<const TControlRow<TForm1>> TForm1::Controls() {
  return kControls;
}

std::span<const THelpSection> TForm1::HelpSections() {
  return kHelpSections;
}
