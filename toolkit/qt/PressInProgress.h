#pragma once

// A modal message box takes the mouse: the release of a press it interrupts goes to the box, so
// the control that saw the press would go on repeating, dragging or panning behind it. The
// error boundary ends the press first.

// Ends the mouse press in progress, if any: the widget that holds it receives the release of
// every held button, just outside its top-left corner, so repeats stop, drags and pans end and
// no click completes.
void EndPressInProgress();

// True while EndPressInProgress delivers its releases: whatever the handlers they run report
// belongs to the action that is being ended.
bool EndingPressInProgress();
