#include "toolkit/FileTypes.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <vector>

#include <fnmatch.h>

namespace {

constexpr std::string_view kSeparator = ";;";

std::vector<std::string> Types(const std::string& types) {
  std::vector<std::string> split;
  for (std::size_t start = 0; start < types.size();) {
    const std::size_t end = std::min(types.find(kSeparator, start), types.size());
    split.push_back(types.substr(start, end - start));
    start = end + kSeparator.size();
  }
  return split;
}

std::vector<std::string> Patterns(const std::string& type) {
  const std::size_t open = type.rfind('(');
  const bool named = !type.empty() && type.back() == ')' && open != std::string::npos;
  std::istringstream words(named ? type.substr(open + 1, type.size() - open - 2) : type);
  std::vector<std::string> patterns;
  for (std::string pattern; words >> pattern;) {
    patterns.push_back(pattern);
  }
  return patterns;
}

}  // namespace

std::string TypeExtension(const std::string& type) {
  const std::vector<std::string> patterns = Patterns(type);
  if (patterns.empty() || !patterns.front().starts_with("*.")) {
    return {};
  }
  const std::string extension = patterns.front().substr(2);
  const bool plain = extension.find_first_of("*?[") == std::string::npos;
  return plain ? extension : std::string();
}

std::string TypeFitting(const std::string& types, const std::string& fileName) {
  const std::vector<std::string> offered = Types(types);
  const std::string name = std::filesystem::path(fileName).filename().string();
  const auto fits = [&name](const std::string& type) {
    const std::vector<std::string> patterns = Patterns(type);
    return std::any_of(patterns.begin(), patterns.end(), [&name](const std::string& pattern) {
      return ::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
    });
  };
  const auto fitting = std::find_if(offered.begin(), offered.end(), fits);
  if (fitting != offered.end()) {
    return *fitting;
  }
  return offered.empty() ? std::string() : offered.front();
}
