#pragma once

#include "app/ReadoutForms.h"

// --pick: picks a colour from the screen, without a window of the program's own first. A pick
// is printed on standard output in `form` and put on the clipboard, where it stays until
// another program copies or for 10 s, whichever comes first; then the exit code is 0. A cancel
// prints nothing and gives 1; when the screen cannot be read nor the portal asked, or the pick
// fails, the message goes to standard error and the exit code is 1. argc and argv are the
// toolkit's and must outlive the program.
int PickFromCommandLine(const TReadoutForm& form, int& argc, char** argv);
