#pragma once

// Gives the toolkit's own widgets what screen readers need to know of them: the gauge is a
// progress bar with its value, an image view a picture, a form's window a window. Qt's own
// widgets keep Qt's interfaces.
void InstallAccessibleFactory();
