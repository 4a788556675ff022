#include "AccessibleNames.h"
#include "Unit2.h"

// What screen readers call the colour-info window's controls. The labels' captions say what
// they show ("X = 12", "On white: 2.14:1"), so the labels keep them as their names.

void TForm2::SetAccessibleNames() {
  NameControls({
      {Edit1, "Red"},
      {Edit2, "Green"},
      {Edit3, "Blue"},
      {Edit4, "Byte 1"},
      {Edit5, "Byte 2"},
      {Edit6, "Byte 3"},
      {Edit7, "Number"},
      {Gauge1, "Progress run"},
      {Edit8, "Hex"},
      {Button3, "Copy hex"},
      {Edit9, "RGB"},
      {Button4, "Copy RGB"},
      {Edit10, "HSL"},
      {Button5, "Copy HSL"},
      {Edit11, "HSV"},
      {Button6, "Copy HSV"},
  });
  Edit3->SetAccessibleDescription("Also byte 0 of the number split into bytes");
  NameUncaptioned(*Button1, "Split into bytes", Button1->Hint());
  NameUncaptioned(*Button2, "Run progress bar", Button2->Hint());
}
