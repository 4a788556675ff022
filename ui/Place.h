#pragma once

#include "toolkit/Control.h"
#include "toolkit/Form.h"

#include <initializer_list>

// Creating the windows' controls at their design positions, in content coordinates.

template <class Control>
Control* Place(TForm& form, int left, int top, int width, int height) {
  Control* control = form.Create<Control>();
  control->SetBounds(left, top, width, height);
  return control;
}

// The keyboard focus order, first to last.
inline void SetFocusOrder(std::initializer_list<TControl*> controls) {
  int order = 0;
  for (TControl* control : controls) {
    control->SetTabOrder(order++);
  }
}
