#pragma once

#include "engine/StripShades.h"

#include <string>

// The shade strips as text to take away, lighter strip first, each strip top row first. A
// shade is named by the percentage its row is drawn at (0-255, see StripShades), so a range
// that passes 255 names its rows ..., 254%, 255%, 0%, 1%, ... Every line ends in "\n".

// One line per row of each strip: "lighter 10% #FF1A1A", then "darker 10% #E50000".
std::string ShadesAsText(const ShadeList& shades);

// A GIMP palette (.gpl, read by GIMP, Inkscape and Krita): "GIMP Palette", "Name: Shades of
// #RRGGBB", a "#" line, then "r g b<TAB>lighter 10%" per row, each channel right-aligned to 3
// characters as GIMP writes them.
std::string ShadesAsGimpPalette(const ShadeList& shades);

// A style sheet of custom properties in a ":root { ... }" rule, "--lighter-10: #FF1A1A;" per
// row, after a comment naming the picked colour. A name comes once, at its first row: more
// than 256 rows repeat percentages, and a repeated percentage is the same shade.
std::string ShadesAsCss(const ShadeList& shades);
