#pragma once

#include "engine/ColourValue.h"

#include <string_view>

// The CSS named colour nearest to `colour` by CIEDE2000 in L*a*b*; among names at the same
// distance (one colour with two names) the alphabetically first, so cyan gives "aqua".
// A named colour gives its own name or its alphabetically first twin. Safe to call from
// several threads.
std::string_view NearestCssName(ColourValue colour);
