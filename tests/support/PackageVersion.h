#pragma once

#include "tests/support/WholeFile.h"

#include <filesystem>
#include <string>

// The version the Debian package is made with, as CPack's configuration in the build tree
// `build` holds it; empty when the file cannot be read or names none.
inline std::string PackageVersion(const std::filesystem::path& build) {
  const std::string config = ReadWholeFile(build / "CPackConfig.cmake");
  const std::string setting = "set(CPACK_PACKAGE_VERSION \"";
  const std::size_t start = config.find(setting);
  if (start == std::string::npos) {
    return "";
  }
  const std::size_t first = start + setting.size();
  const std::size_t end = config.find('"', first);
  return end == std::string::npos ? "" : config.substr(first, end - first);
}
