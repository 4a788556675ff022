#pragma once

#include "engine/ColourValue.h"

#include <optional>
#include <string>

// A colour the user types into a question of the main window, in any CSS Color 4 form of an
// opaque colour or one of the older forms (RRGGBB, r g b, the hsv() readout).
struct TypedColour {
  ColourValue colour;
  // True when the typed colour lies outside sRGB; colour is then the one CSS's gamut mapping
  // brings it to.
  bool broughtIntoSrgb = false;
  // The answer as typed, for a message that names it.
  std::string text;
};

// The forms a colour may be typed in, in short, for prompts.
inline constexpr const char* kTypedColourForms =
    "#RRGGBB, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() or a CSS name";

// Asks with caption and prompt and reads the answer. Cancel or an empty answer is a change of
// mind and gives nothing. Throws Exception with
//   Not an opaque colour: "<text>"
// for a colour whose alpha is below full, and with
//   Not a colour: "<text>". Use <kTypedColourForms>
// for anything else it cannot read; the text as QuotedText shows it.
std::optional<TypedColour> AskTypedColour(const std::string& caption, const std::string& prompt);
