#pragma once

#include "engine/VisionDeficiency.h"

// The severities the keys step through: 0.1 to 1.0, in tenths.
inline constexpr int kLeastViewSeverityTenths = 1;

// The view in force once `type` is chosen: the current view when it is of that type already,
// else the type at full severity.
VisionView ChooseVisionType(const VisionView& current, VisionType type);

// The view once its severity is moved by `steps` tenths (up for more, down for less), held
// within 0.1 to 1.0; a view without severity stays as it is.
VisionView StepViewSeverity(const VisionView& current, int steps);
