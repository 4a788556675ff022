#pragma once

#include <string>

// The file types a file dialog offers, written as Qt writes them:
// "GIMP palette (*.gpl);;CSS custom properties (*.css)", each type naming its name patterns
// in its last parentheses (a type without them is patterns alone).

// The extension a type gives a name typed without one: that of its first pattern, "gpl" for
// "GIMP palette (*.gpl)"; none for a type such as "All files (*)".
std::string TypeExtension(const std::string& type);

// The first of the types whose patterns fit the file name (its last part, in any case), the
// first type where none does; none for no types at all.
std::string TypeFitting(const std::string& types, const std::string& fileName);
