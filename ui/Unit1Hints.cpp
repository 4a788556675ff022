#include "Unit1.h"

// What each button of the main window does, said in its tooltip.

void TForm1::SetButtonHints() {
  const struct {
    TButton* button;
    const char* hint;
  } hints[] = {
      {Button1, "Fills the view with the colour cube: every 24-bit colour once"},
      {Button2, "Opens the colour dialog; the colour chosen there becomes the picked colour"},
      {Button3,
       "Draws the picked colour's lighter and darker shades, from the first percentage box to "
       "the second"},
      {Button4,
       "Turns white every pixel that is a shade of the colour in the red, green and blue boxes, "
       "over the percentage range"},
      {Button5, "Saves the picture as shown to pal.bmp in the current directory"},
      {Button6, "Shows the picture at 75 %"},
      {Button13, "Shows the picture at full size"},
      {Button7, "Shows the picture at 50 %"},
      {Button8, "Shows the picture at 25 %"},
      {Button12, "Shows the picture at 10 %"},
      {Button10, "Copies the lighter strip into the swatch"},
      {Button11, "Clears the swatch"},
      {Button9, "Opens the navigator: the whole picture small, to jump to any part of it"},
  };
  for (const auto& [button, hint] : hints) {
    button->SetHint(hint);
  }
}
