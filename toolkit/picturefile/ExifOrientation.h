#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The most of an EXIF block that is read from a file: as much as a JPEG's EXIF segment can hold.
// An orientation recorded further in is not seen.
inline constexpr std::size_t kExifBytesRead = std::size_t{1} << 16;

// The orientation, 1 to 8 as EXIF numbers them, that an EXIF block (a TIFF header and its
// directories, after "Exif\0\0" or not) records in its first directory; 1 (as stored) when it
// records none, a value out of range, or the block is cut short.
int ExifOrientation(std::span<const std::uint8_t> exif);
