#pragma once

#include <cstdint>
#include <vector>

// The EXIF chunk's data of the WebP file at the open descriptor (read with pread), up to
// kExifBytesRead of it; empty when it has none. Qt's WebP reader passes it over.
std::vector<std::uint8_t> ReadWebpExif(int descriptor, std::uint64_t fileSize);
