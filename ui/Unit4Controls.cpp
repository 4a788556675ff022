#include "ui/ControlTable.h"
#include "ui/Unit4.h"

// The palette window's controls, with their tooltips, what screen readers call them and their
// lines in the F1 help.

namespace {

constexpr THelpLine kHelp[] = {
    {"Ctrl+P", "open the palette window (from any window)"},
    {"Ctrl+Shift+E", "add the main colours of the picture to the palette (main window)"},
    {"Ctrl+D",
     "add the picked colour to the palette\n(in the main, colour-info and palette window)"},
    {"Click, Up, Down", "select a swatch or a recent pick"},
    {"Enter, double click", "make the swatch the picked colour"},
    {"F2", "rename the selected swatch"},
    {"Delete", "remove the selected swatch"},
    {"Alt+Up, Alt+Down", "move the selected swatch up or down"},
    {"Insert", "add the selected recent pick to the palette"},
    {"Ctrl+C", "copy the selected swatch as #RRGGBB"},
    {"Ctrl+Z, Ctrl+Shift+Z", "undo, redo a change of the palette"},
    {"Import..., Ctrl+O", "add a palette file's swatches (.gpl .ase .aco .css .scss .json)"},
    {"Export...", "save it in the format its name ends in (also Ctrl+Shift+S)"},
    {"Add ramp", "add eleven shades of the pick for the web, <name>-50 to <name>-950"},
};
const THelpLine& kImportHelp = kHelp[11];
const THelpLine& kExportHelp = kHelp[12];
const THelpLine& kRampHelp = kHelp[13];

const THelpSection kHelpSections[] = {
    {"Palette window", kHelp},
};

const TControlRow<TForm4> kControls[] = {
    {.control = &TForm4::Label1, .place = {8, 8, 0, 13}, .caption = "Palette"},
    {.control = &TForm4::SwatchList1,
     .place = {8, 26, 240, 250},
     .name = "Palette",
     .description = "The swatches kept; F2 renames, Delete removes, Alt+Up and Alt+Down move"},
    {.control = &TForm4::Button1,
     .place = {256, 26, 80, 25},
     .caption = "Import...",
     .hint = "Adds the swatches of a palette file",
     .help = &kImportHelp},
    {.control = &TForm4::Button2,
     .place = {256, 56, 80, 25},
     .caption = "Export...",
     .hint = "Saves the palette as a palette file",
     .help = &kExportHelp},
    {.control = &TForm4::Button3,
     .place = {256, 86, 80, 25},
     .caption = "Add ramp",
     .hint = "Adds eleven shades of the picked colour, light to dark, named as the web names them",
     .help = &kRampHelp},
    {.control = &TForm4::Label2, .place = {8, 284, 0, 13}, .caption = "Recent picks"},
    {.control = &TForm4::SwatchList2,
     .place = {8, 302, 240, 170},
     .name = "Recent picks",
     .description = "The last 50 picked colours, newest first; Insert adds one to the palette"},
    {.control = &TForm4::Label3, .place = {8, 478, 0, 13}, .caption = ""},
};

}  // namespace

std::span<const TControlRow<TForm4>> TForm4::Controls() {
  return kControls;
}

std::span<const THelpSection> TForm4::HelpSections() {
  return kHelpSections;
}
