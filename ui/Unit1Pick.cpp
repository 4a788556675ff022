#include "Unit1.h"

#include "Unit2.h"

#include <string>

// Picking a colour from the shown picture and making a colour the picked one.

void TForm1::PickColour(int X, int Y) {
  TColor colour;
  {
    // The picture's own pixel, never the crosshair drawn over it.
    const CrossLift lift(*this);
    colour = Image3->Canvas().Pixel(X, Y);
  }
  SetPickColor(colour);
  Form2->ShowPick(colour, X, Y);
}

void TForm1::SetPickColor(TColor colour) {
  FPickColor = colour;
  Edit3->SetText(std::to_string(colour.Red()));
  Edit4->SetText(std::to_string(colour.Green()));
  Edit5->SetText(std::to_string(colour.Blue()));
}
