#pragma once

// Creates the program's three windows in order: the main window first, which makes it the
// application's main form, then the colour-info window and the navigator, both hidden, and
// connects the navigator to the main window.
void CreateWindows();
