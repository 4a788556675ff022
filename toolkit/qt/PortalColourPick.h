#pragma once

#include "toolkit/ScreenPick.h"

#include <chrono>

// How long a colour pick through the desktop portal may wait for the portal's answer. The user
// picks while we wait, so this is no time for a person: it only ends a wait for a portal that
// lost the request (a `shadecube --pick` run from a desktop shortcut would otherwise stay
// forever). Five minutes is far beyond any pick a person makes.
inline constexpr std::chrono::milliseconds kPortalAnswerTimeout = std::chrono::minutes(5);

// Lets the user pick a colour through the desktop portal on the session bus
// (org.freedesktop.portal.Screenshot.PickColor of org.freedesktop.portal.Desktop), the way a
// program may pick where it cannot read the screen itself, as on Wayland. Runs the toolkit's
// event loop (the application object must exist) until the portal answers:
// - Picked: the colour, each channel 0-1 rounded to the nearest of 0-255, halves up; no position
//   (the portal tells none);
// - Cancelled: the user cancelled in the portal;
// - Unavailable, with "Picking from the screen needs an X11 display or the desktop portal
//   (org.freedesktop.portal.Screenshot)": no session bus, no portal on it, or a portal whose
//   Screenshot interface has no PickColor;
// - Failed, with a message that names what failed: a D-Bus error, the portal's response 2 (the
//   pick ended some other way), an answer without a colour of three channels 0-1, or no answer
//   within answerTimeout (the request is then closed).
// The session bus is DBUS_SESSION_BUS_ADDRESS as it is at the call, or D-Bus's own default
// when that is not set.
TScreenPick PickColourThroughPortal(std::chrono::milliseconds answerTimeout = kPortalAnswerTimeout);
