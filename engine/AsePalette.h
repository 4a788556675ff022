#pragma once

#include "engine/Palette.h"

#include <string>
#include <string_view>

// Adobe Swatch Exchange (.ase), big-endian throughout: "ASEF", version 1.0 as two 16-bit
// numbers, a 32-bit block count, then blocks of a 16-bit type and a 32-bit length of what
// follows. A colour block (type 0x0001) holds its name (a 16-bit count of UTF-16 units, the
// last a 0), a 4-character model and its float32 channels: "RGB " 0-1 each, "CMYK" 0-1 each,
// "LAB " L* 0-1 (for 0-100) and a*, b* as they are, "Gray" 0-1; then a 16-bit colour type
// (global, spot or normal). A group starts with a named block 0xC001 and ends with 0xC002.

// The colours of every group in file order, each named "<group> / <colour name>" inside a
// named group; CMYK naively converted, Lab relative to D50 (see SwatchColourModels.h). Blocks of
// other types are passed over. Throws PaletteReadError: kNotAPaletteFile without the signature,
// "unsupported version M.N" for a major version other than 1, DamagedBlockAt(the block's
// offset) for a block that runs past the end of the file or past its own length, and "unknown
// colour model "XXXX" at offset N".
Palette ReadAsePalette(std::string_view bytes);

// Version 1.0, one ungrouped colour block per swatch: "RGB " channels as float32 (channel /
// 255), the name in UTF-16, colour type normal.
std::string AsePaletteBytes(const Palette& palette);
