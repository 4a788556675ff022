#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

// The formats "Save as" writes.
enum class TSavedPictureFormat { Png, Bmp, Other };

// The format a picture is saved in, from its file name's extension in any case: .png, or no
// extension at all, is PNG; .bmp is BMP; any other extension is a format ShadeCube does not
// write.
inline TSavedPictureFormat SavedPictureFormatOf(const std::string& fileName) {
  std::string extension = std::filesystem::path(fileName).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension.empty() || extension == ".png") {
    return TSavedPictureFormat::Png;
  }
  return extension == ".bmp" ? TSavedPictureFormat::Bmp : TSavedPictureFormat::Other;
}
