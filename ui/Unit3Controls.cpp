#include "ui/ControlTable.h"
#include "ui/Unit3.h"

// The navigator's controls, with what screen readers call them and their lines in the F1 help.

namespace {

constexpr THelpLine kHelp[] = {
    {"Press on the thumbnail", "show that part of the picture in the main window"},
    {nullptr, "keep the navigator above other windows"},
};

const THelpSection kHelpSections[] = {
    {"Navigator", kHelp},
};

const TControlRow<TForm3> kControls[] = {
    {.control = &TForm3::Image1,
     .place = {0, 0, kThumbSide, kThumbSide},
     .name = "Thumbnail",
     .description = "The whole picture small, with a red frame around the part the main window "
                    "shows; a click shows that part",
     .help = &kHelp[0]},
    {.control = &TForm3::CheckBox1,
     .place = {1, 414, 57, 25},
     .caption = "In Win",
     .name = "In window",
     .description = "Changes nothing",
     .shownAs = true},
    {.control = &TForm3::CheckBox2,
     .place = {61, 418, 65, 17},
     .caption = "Out Win",
     .name = "Out of window",
     .description = "Changes nothing",
     .shownAs = true},
    {.control = &TForm3::CheckBox3,
     .place = {128, 416, 65, 17},
     .caption = "Поверх",
     .name = "Keep on top",
     .description = "Keeps the navigator above other windows",
     .shownAs = true,
     .help = &kHelp[1]},
};

}  // namespace

std::span<const TControlRow<TForm3>> TForm3::Controls() {
  return kControls;
}

std::span<const THelpSection> TForm3::HelpSections() {
  return kHelpSections;
}
