#include "toolkit/DisplayEnvironment.h"

#include <sstream>

namespace {

bool IsSet(const EnvironmentLookup& environment, const char* name) {
  const char* value = environment(name);
  return value != nullptr && *value != '\0';
}

// A platform entry may carry options after a colon ("xcb:option=value").
bool IsX11Platform(const std::string& entry) {
  return entry.substr(0, entry.find(':')) == "xcb";
}

}  // namespace

std::string MissingDisplayReason(const EnvironmentLookup& environment) {
  constexpr const char* kReason = "DISPLAY is not set";
  if (IsSet(environment, "DISPLAY")) {
    return {};
  }
  if (!IsSet(environment, "QT_QPA_PLATFORM")) {
    return IsSet(environment, "WAYLAND_DISPLAY") ? std::string() : kReason;
  }
  // Qt tries the platforms of a ";"-separated list in turn.
  std::istringstream platforms(environment("QT_QPA_PLATFORM"));
  std::string entry;
  while (std::getline(platforms, entry, ';')) {
    if (!IsX11Platform(entry)) {
      return {};
    }
  }
  return kReason;
}
