#pragma once

#include <string>

// Asks for one line of text in a modal dialog captioned `caption`, with `prompt` above the box
// and `value` in it. After OK `value` holds the text and the answer is true; after Cancel
// nothing changes.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
