#include "engine/ShadeExport.h"

#include "engine/ColourText.h"
#include "engine/GimpPalette.h"

#include <array>
#include <bitset>
#include <cstdint>

namespace {

enum class Strip { Lighter, Darker };

constexpr std::array<Strip, 2> kStrips{Strip::Lighter, Strip::Darker};

const char* StripName(Strip strip) {
  return strip == Strip::Lighter ? "lighter" : "darker";
}

ColourValue ShadeOf(const ShadeRow& row, Strip strip) {
  return strip == Strip::Lighter ? row.lighter : row.darker;
}

// "lighter 10%".
std::string ShadeName(Strip strip, std::uint8_t percent) {
  return std::string(StripName(strip)) + " " + std::to_string(percent) + "%";
}

std::string PaletteName(const ShadeList& shades) {
  return "Shades of " + HexText(shades.picked);
}

}  // namespace

std::string ShadesAsText(const ShadeList& shades) {
  std::string text;
  for (const Strip strip : kStrips) {
    for (const ShadeRow& row : shades.rows) {
      text += ShadeName(strip, row.percent) + " " + HexText(ShadeOf(row, strip)) + "\n";
    }
  }
  return text;
}

std::string ShadesAsGimpPalette(const ShadeList& shades) {
  Palette palette{PaletteName(shades), 0, {}};
  for (const Strip strip : kStrips) {
    for (const ShadeRow& row : shades.rows) {
      palette.entries.push_back({ShadeOf(row, strip), ShadeName(strip, row.percent)});
    }
  }
  return GimpPaletteText(palette);
}

std::string ShadesAsCss(const ShadeList& shades) {
  std::string text = "/* " + PaletteName(shades) + " */\n:root {\n";
  for (const Strip strip : kStrips) {
    std::bitset<256> named;
    for (const ShadeRow& row : shades.rows) {
      if (named.test(row.percent)) {
        continue;
      }
      named.set(row.percent);
      text += std::string("  --") + StripName(strip) + "-" + std::to_string(row.percent) + ": " +
              HexText(ShadeOf(row, strip)) + ";\n";
    }
  }
  return text + "}\n";
}
