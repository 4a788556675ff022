#pragma once

#include "Button.h"
#include "Edit.h"
#include "Form.h"

#include <initializer_list>
#include <string>

// Creating the windows' controls at their design positions, in content coordinates.

template <class Control>
Control* Place(TForm& form, int left, int top, int width, int height) {
  Control* control = form.Create<Control>();
  control->SetBounds(left, top, width, height);
  return control;
}

inline TButton* PlaceButton(TForm& form, int left, int top, int width, const std::string& caption) {
  TButton* button = Place<TButton>(form, left, top, width, 25);
  button->SetCaption(caption);
  return button;
}

inline TEdit* PlaceEdit(TForm& form, int left, int top, int width, const std::string& text) {
  TEdit* edit = Place<TEdit>(form, left, top, width, 21);
  edit->SetText(text);
  return edit;
}

// The keyboard focus order, first to last.
inline void SetFocusOrder(std::initializer_list<TControl*> controls) {
  int order = 0;
  for (TControl* control : controls) {
    control->SetTabOrder(order++);
  }
}
