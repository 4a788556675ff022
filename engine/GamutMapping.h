#pragma once

#include "engine/OkLab.h"
#include "engine/SrgbTriple.h"

// CSS Color 4's gamut mapping into sRGB: keeps OKLCH lightness and hue and reduces chroma by
// bisection until the clipped colour is within a just-noticeable deltaE OK (0.02) of the
// reduced one, to a chroma step of 0.0001. OKLCH lightness of 1 or more gives white, 0 or less
// black. Every channel of the result is 0-1; a colour inside sRGB comes back as it is.
SrgbTriple GamutMapped(const OkLab& origin);
