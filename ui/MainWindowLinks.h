#pragma once

#include "engine/Palette.h"
#include "engine/VisionDeficiency.h"
#include "toolkit/ScreenPick.h"
#include "toolkit/graphics/Colour.h"

#include <functional>
#include <string>
#include <vector>

// What the main window needs of the colour-info window, the navigator and the palette window,
// handed over when the windows are created.
struct TMainWindowLinks {
  // The colour-info window. A colour chosen in the colour dialog: its channels and readouts.
  std::function<void(TColor colour)> showChannels;
  // A colour picked at picture pixel (x, y), bringing the window up.
  std::function<void(TColor colour, int x, int y)> showPick;
  // A colour picked on the screen, bringing the window up.
  std::function<void(const TScreenPick& pick)> showScreenPick;
  // The colour under the mouse is worth reading only while this is true.
  std::function<bool()> colourInfoShown;
  std::function<void(TColor colour, int x, int y)> showUnderCursor;
  // What opening did to the working image's colours; empty: nothing.
  std::function<void(const std::string& convertedFrom)> showColourConversion;
  // The colour-vision view now in force, for the line on how it shows the pick.
  std::function<void(const VisionView& vision)> showVisionView;
  // A line about the pick just made (what a typed colour came to); any pick clears it first.
  std::function<void(const std::string& message)> showPickMessage;
  // A new background colour to read the picked colour on, bringing the window up.
  std::function<void(TColor background)> showBackground;

  // The palette window. Every pick, however made, after it is shown: into the pick history.
  std::function<void(TColor colour)> recordPick;
  // Swatches at the end of the palette, as one change, the palette window brought up.
  std::function<void(const std::vector<PaletteEntry>& swatches)> addToPalette;
  // The palette window's status line; empty: nothing is shown.
  std::function<void(const std::string& text)> showPaletteStatus;

  // The navigator.
  std::function<void()> openNavigator;
  // A new working image: an open navigator shows it at once; true if it did.
  std::function<bool()> showNewPictureInNavigator;
  // Every paint of the main window: the navigator's frame over the part the view shows, from
  // its scroll positions, outer size and magnification.
  std::function<void(int horzPosition, int vertPosition, int width, int height, int magnification)>
      showShownPart;
};
