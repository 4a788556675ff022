#pragma once

#include "engine/ColourValue.h"
#include "engine/ContrastRatio.h"

#include <string>
#include <string_view>

// The verdict on a colour as text on a chosen background, by the WCAG 2 levels for any size of
// text.

// AAA from 7, AA from 4.5, AALarge from 3, else Fails; decided on the unrounded ratio.
ContrastLevel LevelWithLargeText(double ratio);

// "On <against>: 4.00:1 AA": the ratio as ContrastRatioText writes it, then the level's name,
// or nothing after the ratio for Fails.
std::string ContrastLineText(std::string_view against, double ratio, ContrastLevel level);

// "On #RRGGBB: 7.12:1 AAA" for colour on background (named by its hexadecimal text), graded by
// LevelWithLargeText. The top bytes of both colours are ignored.
std::string ContrastVerdictText(ColourValue colour, ColourValue background);
