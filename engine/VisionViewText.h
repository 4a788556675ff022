#pragma once

#include "engine/ColourValue.h"
#include "engine/VisionDeficiency.h"

#include <string>

// How the windows name a view: "normal", "protan", "deutan", "tritan", "achromatopsia".
std::string VisionTypeName(VisionType type);

// "deutan 100%": the name, and the severity in whole percent for the types that have one.
std::string VisionViewLabel(const VisionView& view);

// What the main window's title ends with while the view is on: " [deutan 100%]"; "" for
// normal vision.
std::string VisionTitleSuffix(const VisionView& view);

// The colour-info window's line for the pick: "Seen as #RRGGBB (deutan 100%)", the colour as
// SimulatedColour gives it; "" for normal vision, which adds no line.
std::string SeenAsLine(ColourValue pick, const VisionView& view);
