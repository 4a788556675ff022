#pragma once

#include "ColourValue.h"

// The toolkit calls colour values TColor, as the windows' code does.
using TColor = ColourValue;
