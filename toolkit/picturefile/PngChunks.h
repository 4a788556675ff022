#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// What ShadeCube reads itself from the chunks of a PNG file that come before its image data:
// what Qt's reader misreads or passes over.
struct TPngFacts {
  std::uint8_t bitDepth = 0;
  std::uint8_t colourType = 0;
  // The transparency chunk's data (at most 256 bytes), and where the whole chunk lies in the
  // file, from its length to the end of its check value; all empty without one.
  std::vector<std::uint8_t> transparency;
  std::uint64_t transparencyStart = 0;
  std::uint64_t transparencyEnd = 0;
  // An embedded colour profile (iCCP), as opposed to gAMA, cHRM or sRGB alone.
  bool hasProfile = false;
  // The EXIF chunk's data (eXIf), up to kExifBytesRead of it.
  std::vector<std::uint8_t> exif;

  // A 16-bit RGB picture with one colour named transparent.
  bool HasTransparentRgb16() const {
    return bitDepth == 16 && colourType == 2 && transparency.size() == 6;
  }
};

// The facts of the PNG file at the open descriptor (read with pread), from the chunks up to its
// first image data; none when it does not start with a header chunk. A chunk that runs past the
// end of the file ends the search.
std::optional<TPngFacts> ReadPngFacts(int descriptor, std::uint64_t fileSize);
