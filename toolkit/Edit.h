#pragma once

#include "toolkit/Control.h"

#include <string>

// A one-line text box.
class TEdit : public TControl {
public:
  explicit TEdit(TForm& owner);

  std::string Text() const;
  void SetText(const std::string& text);

  // A read-only box shows its text for selecting and copying; typing changes nothing.
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
};
