#pragma once

#include "Control.h"

#include <string>

class TLabel : public TControl {
public:
  explicit TLabel(TForm& owner);

  std::string Caption() const;
  void SetCaption(const std::string& caption);
};
