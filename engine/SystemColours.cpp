#include "engine/SystemColours.h"

#include <array>
#include <utility>

namespace {

// The default scheme, by system colour index: grey faces, navy captions.
constexpr std::array<ColourValue, 31> kDefaultTable{{
    ColourValue::FromChannels(212, 208, 200),  //  0 scroll bar
    ColourValue::FromChannels(58, 110, 165),   //  1 desktop background
    ColourValue::FromChannels(10, 36, 106),    //  2 active caption
    ColourValue::FromChannels(128, 128, 128),  //  3 inactive caption
    ColourValue::FromChannels(212, 208, 200),  //  4 menu
    ColourValue::FromChannels(255, 255, 255),  //  5 window
    ColourValue::FromChannels(0, 0, 0),        //  6 window frame
    ColourValue::FromChannels(0, 0, 0),        //  7 menu text
    ColourValue::FromChannels(0, 0, 0),        //  8 window text
    ColourValue::FromChannels(255, 255, 255),  //  9 caption text
    ColourValue::FromChannels(212, 208, 200),  // 10 active border
    ColourValue::FromChannels(212, 208, 200),  // 11 inactive border
    ColourValue::FromChannels(128, 128, 128),  // 12 application workspace
    ColourValue::FromChannels(10, 36, 106),    // 13 highlight
    ColourValue::FromChannels(255, 255, 255),  // 14 highlight text
    ColourValue::FromChannels(212, 208, 200),  // 15 button face
    ColourValue::FromChannels(128, 128, 128),  // 16 button shadow
    ColourValue::FromChannels(128, 128, 128),  // 17 grey text
    ColourValue::FromChannels(0, 0, 0),        // 18 button text
    ColourValue::FromChannels(212, 208, 200),  // 19 inactive caption text
    ColourValue::FromChannels(255, 255, 255),  // 20 button highlight
    ColourValue::FromChannels(64, 64, 64),     // 21 3-D dark shadow
    ColourValue::FromChannels(212, 208, 200),  // 22 3-D light
    ColourValue::FromChannels(0, 0, 0),        // 23 tooltip text
    ColourValue::FromChannels(255, 255, 225),  // 24 tooltip background
    ColourValue::FromChannels(181, 181, 181),  // 25 alternate button face
    ColourValue::FromChannels(0, 0, 128),      // 26 hot-tracked item
    ColourValue::FromChannels(166, 202, 240),  // 27 active caption gradient
    ColourValue::FromChannels(192, 192, 192),  // 28 inactive caption gradient
    ColourValue::FromChannels(10, 36, 106),    // 29 menu highlight
    ColourValue::FromChannels(212, 208, 200),  // 30 menu bar
}};

SystemColourLookup& InstalledLookup() {
  static SystemColourLookup lookup;
  return lookup;
}

}  // namespace

ColourValue DefaultSystemColour(std::uint8_t index) {
  return index < kDefaultTable.size() ? kDefaultTable[index] : clBlack;
}

ColourValue ResolveColour(ColourValue colour) {
  if (!colour.IsSystemColour()) {
    return colour;
  }
  const SystemColourLookup& lookup = InstalledLookup();
  return lookup ? lookup(colour.SystemIndex()) : DefaultSystemColour(colour.SystemIndex());
}

void InstallSystemColourLookup(SystemColourLookup lookup) {
  InstalledLookup() = std::move(lookup);
}
