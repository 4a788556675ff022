#pragma once

#include "toolkit/Control.h"
#include "toolkit/Events.h"

#include <string>

class TButton : public TControl {
public:
  explicit TButton(TForm& owner);

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // Runs OnClick as a user's click would.
  void Click();

  TNotifyEvent OnClick;
};
