#pragma once

#include "toolkit/Control.h"
#include "toolkit/Events.h"

#include <string>

class TCheckBox : public TControl {
public:
  explicit TCheckBox(TForm& owner);

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  bool Checked() const;
  // A change of state runs OnClick, whether the user or the program makes it.
  void SetChecked(bool checked);

  TNotifyEvent OnClick;
};
