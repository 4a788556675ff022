#pragma once

#include "engine/KMeansPalette.h"

#include <string>

// A swatch name for a main colour of a picture: its share of the picture in percent to one
// decimal, then the nearest CSS named colour in words, e.g. "36.2 % dark slate gray".
std::string PictureColourName(const PictureColour& colour);
