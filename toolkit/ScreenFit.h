#pragma once

#include "toolkit/graphics/Geometry.h"

#include <cstddef>
#include <vector>

// Where a window goes on the screens, kept free of widgets so it can be checked by itself. All
// rectangles are a window's outer bounds (frame included) or a screen's available area, in
// screen pixels.

// The window moved, and only where it must shrunk, so that it lies wholly inside area. A window
// that already lies inside keeps its place and size; one that sticks out is moved back in by
// no more than it sticks out.
TRect FitInside(const TRect& window, const TRect& area);

// The index of the area the window opens on: the one it covers most; the first (the primary
// screen's) when it covers none. areas must not be empty.
std::size_t AreaToOpenOn(const TRect& window, const std::vector<TRect>& areas);
