#include "tests/e2e/AccessibleTree.h"

#include "tests/e2e/MainWindow.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Run by Debian's own Python, which has the AT-SPI bindings, whatever python3 comes first on
// PATH.
const std::string kScript = std::string("/usr/bin/python3 ") + ACCESSIBLE_TREE_SCRIPT;

// Undoes the script's escapes: \t, \n and \\.
std::string Unescaped(const std::string& field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 1 < field.size()) {
      const char next = field[++i];
      text += next == 't' ? '\t' : next == 'n' ? '\n' : next;
    } else {
      text += field[i];
    }
  }
  return text;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(Unescaped(line.substr(start, tab - start)));
    if (tab == std::string::npos) {
      return fields;
    }
    start = tab + 1;
  }
}

}  // namespace

bool AccessibleObject::Has(const std::string& state) const {
  return ("," + states + ",").find("," + state + ",") != std::string::npos;
}

void PrintTo(const AccessibleObject& object, std::ostream* os) {
  *os << object.role << " \"" << object.name << "\" (description \"" << object.description
      << "\", value \"" << object.value << "\")";
}

std::vector<AccessibleObject> ReadAccessibleTree(XSession& session) {
  std::istringstream lines(session.Run(kScript + " shadecube 2>&1"));
  std::vector<AccessibleObject> tree;
  std::string line;
  while (std::getline(lines, line)) {
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() != 6) {
      throw std::runtime_error("accessible_tree.py: " + line);
    }
    tree.push_back(
        {std::atoi(fields[0].c_str()), fields[1], fields[2], fields[3], fields[4], fields[5]});
  }
  return tree;
}

std::vector<AccessibleObject> AccessibleWindow(const std::vector<AccessibleObject>& tree,
                                               const std::string& role, const std::string& name) {
  for (std::size_t i = 0; i < tree.size(); ++i) {
    if (tree[i].depth != 0 || tree[i].role != role || tree[i].name != name) {
      continue;
    }
    std::vector<AccessibleObject> window{tree[i]};
    for (std::size_t j = i + 1; j < tree.size() && tree[j].depth > 0; ++j) {
      window.push_back(tree[j]);
    }
    return window;
  }
  return {};
}

std::optional<AccessibleObject> FindAccessible(const std::vector<AccessibleObject>& objects,
                                               const std::string& role, const std::string& name) {
  for (const AccessibleObject& object : objects) {
    if (object.role == role && object.name == name) {
      return object;
    }
  }
  return std::nullopt;
}

std::vector<AccessibleObject> ReadWindowUntil(XSession& session, const std::string& role,
                                              const std::string& name, const AccessibleCheck& done,
                                              int timeoutSeconds) {
  std::vector<AccessibleObject> window;
  WaitUntil(
      [&] {
        window = AccessibleWindow(ReadAccessibleTree(session), role, name);
        return !window.empty() && done(window);
      },
      timeoutSeconds);
  return window;
}

void WatchValueChanges(XSession& session, const std::filesystem::path& file, int seconds) {
  session.Run(kScript + " --watch-values " + std::to_string(seconds) + " > '" + file.string() +
              "' 2>&1 &");
  const bool listening = WaitUntil(
      [&] {
        std::ifstream in(file);
        std::string first;
        return std::getline(in, first) && first == "listening";
      },
      10);
  if (!listening) {
    throw std::runtime_error("the value watch did not start; see " + file.string());
  }
}

std::vector<std::string> ToldValues(const std::filesystem::path& file, const std::string& role,
                                    const std::string& name) {
  std::ifstream in(file);
  std::vector<std::string> values;
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() == 3 && fields[0] == role && fields[1] == name) {
      values.push_back(fields[2]);
    }
  }
  return values;
}

XSessionOptions AccessibleSessionOptions() {
  XSessionOptions options;
  options.environment = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"};
  options.privateBus = true;
  return options;
}
