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
  Form2->Label1->SetCaption("X = " + std::to_string(X));
  Form2->Label2->SetCaption("Y = " + std::to_string(Y));
  Form2->Show();
}

void TForm1::SetPickColor(TColor colour) {
  FPickColor = colour;
  const std::string red = std::to_string(colour.Red());
  const std::string green = std::to_string(colour.Green());
  const std::string blue = std::to_string(colour.Blue());
  Edit3->SetText(red);
  Edit4->SetText(green);
  Edit5->SetText(blue);
  Form2->Edit1->SetText(red);
  Form2->Edit2->SetText(green);
  Form2->Edit3->SetText(blue);
}
