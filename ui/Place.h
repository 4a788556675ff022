#pragma once

#include "Form.h"

// Creates a control owned by form at left,top, width x height in the form's content
// coordinates.
template <class Control>
Control* Place(TForm& form, int left, int top, int width, int height) {
  Control* control = form.Create<Control>();
  control->SetBounds(left, top, width, height);
  return control;
}
