#include "engine/PaletteIdentifier.h"

#include <set>

namespace {

std::string SafeIdentifier(std::string_view name) {
  std::string identifier;
  bool pendingDash = false;
  for (const char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit) {
      pendingDash = !identifier.empty();
      continue;
    }
    if (pendingDash) {
      identifier += '-';
      pendingDash = false;
    }
    identifier += letter ? static_cast<char>(c | 0x20) : c;
  }
  if (identifier.empty()) {
    return "colour";
  }
  if (identifier.front() >= '0' && identifier.front() <= '9') {
    return "colour-" + identifier;
  }
  return identifier;
}

}  // namespace

std::vector<std::string> PaletteIdentifiers(const std::vector<std::string_view>& names) {
  std::vector<std::string> identifiers;
  std::set<std::string> taken;
  for (const std::string_view name : names) {
    const std::string base = SafeIdentifier(name);
    std::string identifier = base;
    for (int number = 2; taken.contains(identifier); ++number) {
      identifier = base + "-" + std::to_string(number);
    }
    taken.insert(identifier);
    identifiers.push_back(std::move(identifier));
  }
  return identifiers;
}
