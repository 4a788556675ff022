#pragma once

#include "toolkit/ScreenPick.h"

// The message when the screen cannot be read and no desktop portal answers.
inline constexpr char kNoWayToPickFromScreen[] =
    "Picking from the screen needs an X11 display or the desktop portal "
    "(org.freedesktop.portal.Screenshot)";

// Picks a colour from anywhere on the screen and returns when the user has picked or
// cancelled. The program's shown windows hide first, so that what they cover can be picked,
// and come back as they were. Where the screen can be read (an X11 display that answers a
// grab of it), the loupe over a still copy of the screen picks; otherwise the desktop portal
// does; with neither, the outcome is Unavailable with kNoWayToPickFromScreen.
TScreenPick PickColourFromScreen();
