#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Every byte of a file, as text or in a byte container such as std::vector<std::uint8_t>;
// none when it cannot be read.
template <class Bytes = std::string>
Bytes ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
