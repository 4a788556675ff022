#pragma once

#include "engine/Palette.h"

#include <optional>
#include <string>
#include <string_view>

// The exchange formats a palette is imported from and exported to.
enum class PaletteFormat { Gimp, Ase, Aco, Css, Scss, Json, Tailwind };

// Reads a palette file by its content, whatever it is called: "ASEF" starts an .ase, "GIMP
// Palette" a .gpl, "[" (after blanks) JSON, version word 1 or 2 an .aco; anything else is read
// as a style sheet. Throws the chosen reader's PaletteReadError (kNotAPaletteFile for bytes
// none of them takes).
Palette ReadPalette(std::string_view bytes);

// The format an export path names by its extension, in either case (".gpl", ".ase", ".aco",
// ".css", ".scss", ".json", and ".tailwind.css" for a Tailwind theme); none for any other.
std::optional<PaletteFormat> PaletteFormatOfPath(std::string_view path);

// The file's bytes in `format` (see the format's own writer).
std::string PaletteBytes(const Palette& palette, PaletteFormat format);
