#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;

// Makes window take drops of local files anywhere on it, its children included, while
// wanted() holds; dropped(files) then runs from the event loop once the drop has ended, with
// the files' full paths. Other drops (text, remote addresses) are refused.
void AcceptFileDrops(QWidget& window, std::function<bool()> wanted,
                     std::function<void(const std::vector<std::string>& files)> dropped);
