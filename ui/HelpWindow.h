#pragma once

#include "toolkit/Form.h"
#include "toolkit/Label.h"

// The window F1 opens: every mouse action and key of the program, and its version.
class THelpForm : public TForm {
public:
  THelpForm();
  // The next F1 after the windows are built afresh opens a new help window.
  ~THelpForm() override;

  TLabel* Label1;  // the whole text
};

// Shows the help window, creating it the first time centred over `over`, the window F1 was
// pressed in. Escape closes it.
void ShowHelp(const TForm& over);
