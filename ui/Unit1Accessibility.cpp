#include "AccessibleNames.h"
#include "Unit1.h"

// What screen readers call the main window's controls. Buttons with a clear caption keep it
// as their name; descriptions come from the tooltips.

void TForm1::SetAccessibleNames() {
  NameControls({
      {Image1, "Lighter shades"},
      {Image2, "Darker shades"},
      {Image3, "Colour cube view"},
      {Image4, "Swatch"},
      {Gauge1, "Progress"},
      {Label1, "Elapsed time"},
      {Edit1, "Start percentage"},
      {Edit2, "End percentage"},
      {TrackBar1, "Start percentage"},
      {TrackBar2, "End percentage"},
      {Edit3, "Red"},
      {Edit4, "Green"},
      {Edit5, "Blue"},
      {Button13, "Zoom to 100%"},
      {Button6, "Zoom to 75%"},
      {Button7, "Zoom to 50%"},
      {Button8, "Zoom to 25%"},
      {Button12, "Zoom to 10%"},
  });
  NameUncaptioned(*Button2, "Choose colour", Button2->Hint());
  NameUncaptioned(*Button10, "Set swatch", Button10->Hint());
  NameUncaptioned(*Button11, "Clear swatch", Button11->Hint());
  NameUncaptioned(*Button9, "Navigator", Button9->Hint());
  Image3->SetAccessibleDescription(
      "A left press picks the colour under the pointer; after a pick the arrow keys move the "
      "crosshair and Enter picks under it");
  TrackBar1->SetAccessibleDescription("Sets the start percentage and redraws the shades");
  TrackBar2->SetAccessibleDescription("Sets the end percentage and redraws the shades");
}
