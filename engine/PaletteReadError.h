#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// Why the bytes of a file are not a palette. The readers see no file, so the reason names no
// path: what() is the reason alone, e.g. "damaged block at offset 12", and MessageFor adds the
// file the user chose.
class PaletteReadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;

  // `Cannot read "<path>": <reason>`.
  std::string MessageFor(std::string_view path) const {
    return "Cannot read \"" + std::string(path) + "\": " + what();
  }
};

// The reason for bytes no reader recognises.
inline constexpr std::string_view kNotAPaletteFile =
    "not a palette file (.gpl, .ase, .aco, .css, .scss, .json)";

// The reason for a part of a binary file that runs past its end or does not hold together;
// offset counts bytes from the start of the file.
inline PaletteReadError DamagedBlockAt(std::size_t offset) {
  return PaletteReadError("damaged block at offset " + std::to_string(offset));
}
