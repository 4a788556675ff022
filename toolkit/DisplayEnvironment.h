#pragma once

#include <functional>
#include <string>

// Reads one environment variable: its value, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// Why Qt cannot reach a display, judged from the environment alone before Qt tries:
// "DISPLAY is not set" when every platform in QT_QPA_PLATFORM is X11 (xcb) and DISPLAY is
// unset or empty, or when QT_QPA_PLATFORM names no platform, so Qt's default X11 is used, and
// neither DISPLAY nor WAYLAND_DISPLAY names a display. Empty when Qt may try: a display is
// named, or a platform needs none (offscreen, minimal, vnc...) or finds its own (wayland).
std::string MissingDisplayReason(const EnvironmentLookup& environment);
