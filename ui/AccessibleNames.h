#pragma once

#include "Control.h"

#include <initializer_list>
#include <string>
#include <utility>

// What screen readers call the windows' controls. The captions on screen stay as they are.

inline void NameControls(std::initializer_list<std::pair<TControl*, const char*>> names) {
  for (const auto& [control, name] : names) {
    control->SetAccessibleName(name);
  }
}

// For a control whose caption does not say what it is: readers say `name`, then the caption a
// sighted user sees, so both can talk about the same control, and what it does.
template <class Captioned>
void NameUncaptioned(Captioned& control, const std::string& name, const std::string& does) {
  control.SetAccessibleName(name);
  control.SetAccessibleDescription("Shown as \"" + control.Caption() + "\". " + does);
}
