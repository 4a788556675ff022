#pragma once

#include "tests/e2e/XSession.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// One object as screen readers see it through the accessibility bus (AT-SPI).
struct AccessibleObject {
  int depth = 0;  // 0 for a window
  std::string role;
  std::string name;
  std::string description;
  // The current value of sliders and progress bars, the text of text boxes; else empty.
  std::string value;
  std::string states;  // comma-separated

  bool Has(const std::string& state) const;
};

void PrintTo(const AccessibleObject& object, std::ostream* os);

// The program's windows and everything in them, depth first, read by the committed script
// accessible_tree.py. The session must have been started with a private bus and
// accessibility on (AccessibleSessionOptions). Throws if the program is not on the bus.
std::vector<AccessibleObject> ReadAccessibleTree(XSession& session);

// The window whose role is `role` and whose name is `name`, and everything in it; empty if there
// is none.
std::vector<AccessibleObject> AccessibleWindow(const std::vector<AccessibleObject>& tree,
                                               const std::string& role, const std::string& name);

// The first object of objects with this role and name.
std::optional<AccessibleObject> FindAccessible(const std::vector<AccessibleObject>& objects,
                                               const std::string& role, const std::string& name);

using AccessibleCheck = std::function<bool(const std::vector<AccessibleObject>& window)>;

// Reads the tree until the window with this role and name is on it and done(the window) holds,
// or timeoutSeconds pass; returns the window's last reading either way.
std::vector<AccessibleObject> ReadWindowUntil(XSession& session, const std::string& role,
                                              const std::string& name, const AccessibleCheck& done,
                                              int timeoutSeconds);

// Starts telling into `file`, for `seconds`, every value change that screen readers hear of;
// returns once the watch listens.
void WatchValueChanges(XSession& session, const std::filesystem::path& file, int seconds);
// The values told so far for the object with this role and name, in order, each as read when
// the watch handled its change.
std::vector<std::string> ToldValues(const std::filesystem::path& file, const std::string& role,
                                    const std::string& name);

// Options for a session whose program screen readers can see.
XSessionOptions AccessibleSessionOptions();
