#pragma once

#include <cstddef>
#include <cstdint>

// Reads exactly size bytes at offset of the file at the open descriptor with pread, leaving its
// offset untouched; false at the end of the file or on a read error.
bool ReadAt(int descriptor, std::uint64_t offset, std::uint8_t* bytes, std::size_t size);
