#include "HelpWindow.h"

#include "Application.h"
#include "Place.h"

namespace {

constexpr const char* kHelpText =
    "ShadeCube " SHADECUBE_VERSION
    "\n"
    "\n"
    "Main window\n"
    "  Set BitMap             fill the view with the colour cube\n"
    "  Button2                choose the picked colour in the colour dialog\n"
    "  Set Palette            draw the shades from the first percentage box to the second\n"
    "  Track bars             set the percentages and redraw the shades\n"
    "                         (click beside the handle: 2 steps; arrow keys: 1)\n"
    "  Scan                   turn white every shade of the red, green and blue boxes' colour\n"
    "  save                   save the picture as shown to pal.bmp\n"
    "  100% 75% 50% 25% 10%   show the picture at that size\n"
    "  Set, Clc               copy the lighter strip into the swatch, clear the swatch\n"
    "  Навагатор              open the navigator\n"
    "\n"
    "Mouse on the picture\n"
    "  Move                   move the crosshair\n"
    "  Left press             pick the colour under the pointer\n"
    "  Right drag             pan the picture\n"
    "  Wheel, Shift+wheel     scroll up and down, left and right\n"
    "  Ctrl+wheel             zoom in or out around the pointer\n"
    "  Right-click a strip    copy the shades, or export them as a palette\n"
    "  Drop a picture file    open it (on any of the three windows)\n"
    "\n"
    "Keys on the picture, after a pick\n"
    "  Arrows                 move the crosshair by one pixel (with Shift: ten)\n"
    "  Enter, Space           pick under the crosshair\n"
    "  Ctrl+=, Ctrl+-         next larger or smaller zoom level, 10 to 3200 %\n"
    "  Ctrl+0                 full size\n"
    "  Tab                    back to the controls\n"
    "\n"
    "Keys in the main window\n"
    "  Ctrl+O                 open a picture: PNG, JPEG, BMP, GIF, WebP or TIFF\n"
    "  Ctrl+Shift+S           save the picture as shown, as PNG or BMP by its name\n"
    "  Ctrl+Z                 take back the last Set BitMap, Scan or opened picture\n"
    "  Ctrl+Shift+Z, Ctrl+Y   do it again\n"
    "  Ctrl+C                 copy the picked colour as #RRGGBB\n"
    "  Ctrl+G                 go to the first pixel of a colour and pick it\n"
    "  F1                     this help\n"
    "\n"
    "Colour-info window\n"
    "  Copy                   copy that readout\n"
    "  Ctrl+C                 copy the picked colour as #RRGGBB\n"
    "  Button1                split the number into its four bytes\n"
    "  start                  run the progress bar to the number\n"
    "\n"
    "Navigator\n"
    "  Press on the thumbnail show that part of the picture in the main window\n"
    "  Поверх                 keep the navigator above other windows";

THelpForm* HelpForm = nullptr;

}  // namespace

THelpForm::THelpForm() {
  SetCaption("ShadeCube help");
  SetFont(TFont{"DejaVu Sans Mono", -12, false});
  Label1 = Place<TLabel>(*this, 12, 12, 0, 0);
  Label1->SetCaption(kHelpText);
  Label1->SetAccessibleName("Help");
  SetClientSize(Label1->Width() + 24, Label1->Height() + 24);
  AddShortCut("Escape", [this](TObject* /*sender*/) { Close(); });
}

THelpForm::~THelpForm() {
  HelpForm = nullptr;
}

void ShowHelp(const TForm& over) {
  if (HelpForm == nullptr) {
    Application->CreateForm(HelpForm);
    HelpForm->SetBounds(over.Left() + (over.Width() - HelpForm->Width()) / 2,
                        over.Top() + (over.Height() - HelpForm->Height()) / 2, HelpForm->Width(),
                        HelpForm->Height());
  }
  HelpForm->Show();
}
