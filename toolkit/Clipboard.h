#pragma once

#include <string>

// The desktop's clipboard, as plain text (UTF-8).
void SetClipboardText(const std::string& text);
std::string ClipboardText();
