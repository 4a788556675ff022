#pragma once

#include "Control.h"

#include <string>

class TLabel : public TControl {
public:
  explicit TLabel(TForm& owner);

  std::string Caption() const;
  // With AutoSize on (the default) the label takes the size of its text.
  void SetCaption(const std::string& caption);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

private:
  void FitToText();

  bool autoSize_ = true;
};
