#pragma once

#include <string>

// Creates the program's windows in order: the main window first, which makes it the
// application's main form, then the colour-info window, the navigator and the palette window,
// all hidden, and connects them: the navigator and the palette to the main window, the main
// window to the others, F1 in each to the help and Ctrl+P in each to the palette. The palette
// window reads the saved palette and history; what it could not read is said here.
void CreateWindows();

// After CreateWindows: shows the main window and opens the picture in fileName there, as
// Ctrl+O would; a picture that cannot be opened shows its message, and the program starts
// without it.
void OpenPictureAtStartUp(const std::string& fileName);
