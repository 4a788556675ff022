#pragma once

#include "Control.h"

#include <string>

class TLabel : public TControl {
public:
  explicit TLabel(TForm& owner);

  std::string Caption() const;
  // Sizes the label to its text, so that no caption is ever cut off.
  void SetCaption(const std::string& caption);

  // The label keeps the size of its text, in its font.
  void SetFont(const TFont& font) override;

private:
  void FitToText();
};
