#pragma once

#include <string>
#include <string_view>
#include <vector>

// Swatch names as identifiers a style sheet accepts (custom properties, SCSS variables, theme
// keys): lower-case ASCII letters and digits, every run of other characters (spaces,
// punctuation, letters outside ASCII) one "-", none at either end; "colour-" before one that
// would start with a digit, "colour" for one left empty. A name whose identifier came before
// gets "-2", "-3", ... (the first number not taken), so each identifier is unique.
std::vector<std::string> PaletteIdentifiers(const std::vector<std::string_view>& names);
