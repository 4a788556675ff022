#pragma once

#include <cstdint>
#include <functional>

// Told the running count of pixels done so far; always called on the thread that started
// the operation.
using ProgressCallback = std::function<void(std::int32_t count)>;
