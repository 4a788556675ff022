#pragma once

#include <cstdint>

// The fade of the colour-info window and the navigator: a tick of their timer makes the window
// partly transparent, and the mouse over it makes it opaque again.
inline constexpr std::uint8_t kOpaque = 255;
inline constexpr std::uint8_t kFaded = 120;
inline constexpr int kFadeIntervalMs = 5000;
