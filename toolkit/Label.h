#pragma once

#include "toolkit/Control.h"
#include "toolkit/graphics/Colour.h"

#include <string>

class TLabel : public TControl {
public:
  explicit TLabel(TForm& owner);

  std::string Caption() const;
  // Sizes the label to its text, so that no caption is ever cut off.
  void SetCaption(const std::string& caption);

  // The label keeps the size of its text, in its font.
  void SetFont(const TFont& font) override;

  // The text's colour, in place of the window's text colour.
  TColor FontColor() const;
  void SetFontColor(TColor colour);
  // A plain background of the label's own; until one is given the label shows the form's.
  TColor Color() const;
  void SetColor(TColor colour);

  // A label given a name is read as the name followed by its caption, "Elapsed time:
  // 00:00:01:250", so that a readout says both what it is and what it shows.
  void SetAccessibleName(const std::string& name) override;

private:
  void FitToText();
  // The name with the caption after it; just the name while the caption is empty.
  std::string ReadOutName() const;

  std::string readoutName_;
};
