#pragma once

#include "engine/Palette.h"

#include <string>
#include <string_view>

// Palettes as style sheets for the web. Each swatch is named by its identifier
// (PaletteIdentifiers) and written as upper-case "#RRGGBB" (Tailwind: oklch()); a named
// palette's name comes first as a comment.

// ":root {" with "  --<identifier>: #RRGGBB;" per swatch, then "}".
std::string CssPaletteText(const Palette& palette);

// "$<identifier>: #RRGGBB;" per swatch.
std::string ScssPaletteText(const Palette& palette);

// Tailwind 4's theme: "@theme {" with "  --color-<identifier>: oklch(...);" per swatch
// (OkLchText, which reads back exactly), then "}".
std::string TailwindPaletteText(const Palette& palette);

// The custom properties ("--name: value") and SCSS variables ("$name: value") of a CSS or SCSS
// file whose value is a colour, "#RGB", "#RRGGBB" or "rgb(r, g, b)" (see ParseColour), in file
// order, each named by its property or variable name; comments, other declarations and a
// trailing "!default" or "!important" are passed over. In a Tailwind theme (a file with
// "@theme") a custom property "--color-<name>" is a colour in any opaque CSS form
// (ParseCssColour) and named <name>. Throws PaletteReadError kNotAPaletteFile when there is no
// such colour.
Palette ReadCssPalette(std::string_view bytes);
