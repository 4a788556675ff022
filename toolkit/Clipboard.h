#pragma once

#include <chrono>
#include <string>

// The desktop's clipboard, as plain text (UTF-8).
void SetClipboardText(const std::string& text);
std::string ClipboardText();

// Keeps what the program put on the clipboard there, handling the requests for it, until
// another program takes the clipboard or atMost has passed; for a program that ends after a
// copy, since on X11 a copy lives only as long as the program that made it. Returns at once
// when the program does not hold the clipboard.
void HoldClipboard(std::chrono::milliseconds atMost);
