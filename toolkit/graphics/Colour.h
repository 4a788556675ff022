#pragma once

#include "engine/ColourValue.h"

// The toolkit calls colour values TColor, as the windows' code does.
using TColor = ColourValue;
