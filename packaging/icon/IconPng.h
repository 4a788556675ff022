#pragma once

#include "packaging/icon/IconRaster.h"

#include <cstdint>
#include <filesystem>
#include <vector>

// The bytes of an 8-bit RGBA PNG of the icon, compressed at zlib's best level.
std::vector<std::uint8_t> EncodePng(const IconRaster& icon);

// Writes EncodePng(icon) to `file`; throws std::runtime_error naming the file when it cannot.
void WritePng(const std::filesystem::path& file, const IconRaster& icon);
