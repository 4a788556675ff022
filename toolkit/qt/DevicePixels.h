#pragma once

// Nearest-pixel mapping between a window's device pixels and its logical pixels, at `scale`
// device pixels to a logical pixel (1 on a classic screen, 1.5 or 2 on a high-density one).
// Each device pixel shows the logical pixel that covers its centre, the left or upper one when
// the centre lies on the edge between two: the rounding Qt applies to the rectangles it
// repaints. At 1.5 logical pixels so take 2 and 1 device pixels in turn, each all of one
// colour, never a blend. Positions count from the window's top-left corner.

// The logical pixel that device pixel `device` shows.
int LogicalPixelOf(int device, double scale);

// The device pixel under a pointer at `position`, in logical pixels. Window systems report
// whole device pixels, which reach the program divided by the scale; the rounding of that
// division is undone here.
int DevicePixelUnder(double position, double scale);
