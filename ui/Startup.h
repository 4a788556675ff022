#pragma once

#include <string>

// Creates the program's three windows in order: the main window first, which makes it the
// application's main form, then the colour-info window and the navigator, both hidden, and
// connects them: the navigator to the main window, the main window to the other two, and F1
// in each to the help.
void CreateWindows();

// After CreateWindows: shows the main window and opens the picture in fileName there, as
// Ctrl+O would; a picture that cannot be opened shows its message, and the program starts
// without it.
void OpenPictureAtStartUp(const std::string& fileName);
