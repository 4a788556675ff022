#include "engine/AcoPalette.h"

#include "engine/BigEndianAppend.h"
#include "engine/BigEndianCursor.h"
#include "engine/PaletteReadError.h"
#include "engine/SwatchColourModels.h"
#include "engine/Utf16Text.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kMaximumColours = 0xFFFF;

double Unit(std::uint16_t word, double full) {
  return static_cast<double>(word) / full;
}

double SignedHundredths(std::uint16_t word) {
  return static_cast<double>(static_cast<std::int16_t>(word)) / 100.0;
}

ColourValue ReadColour(BigEndianCursor& file) {
  const std::size_t offset = file.Offset();
  const std::uint16_t space = file.Read16();
  const std::uint16_t w = file.Read16();
  const std::uint16_t x = file.Read16();
  const std::uint16_t y = file.Read16();
  const std::uint16_t z = file.Read16();
  switch (space) {
    case 0:
      return ColourOfUnitRgb(Unit(w, 65535), Unit(x, 65535), Unit(y, 65535));
    case 1:
      return ColourOfHsb(360.0 * Unit(w, 65536), Unit(x, 65535), Unit(y, 65535));
    case 2:
      return ColourOfNaiveCmyk(1 - Unit(w, 65535), 1 - Unit(x, 65535), 1 - Unit(y, 65535),
                               1 - Unit(z, 65535));
    case 7:
      return ColourOfD50Lab(Unit(w, 100), SignedHundredths(x), SignedHundredths(y));
    case 8:
      return ColourOfGrey(1 - Unit(w, 10000));
    default:
      throw PaletteReadError("unknown colour space " + std::to_string(space) + " at offset " +
                             std::to_string(offset));
  }
}

std::string ReadName(BigEndianCursor& file) {
  return file.ReadUtf16Name(file.Read32());
}

// One section after its version word.
std::vector<PaletteEntry> ReadSection(BigEndianCursor& file, bool named) {
  const std::uint16_t count = file.Read16();
  std::vector<PaletteEntry> entries;
  for (std::uint16_t i = 0; i < count; ++i) {
    file.StartBlock();
    const ColourValue colour = ReadColour(file);
    entries.push_back({colour, named ? ReadName(file) : std::string()});
  }
  return entries;
}

void AppendSection(std::string& bytes, const Palette& palette, bool named) {
  AppendBig16(bytes, named ? 2 : 1);
  AppendBig16(bytes, static_cast<std::uint32_t>(palette.entries.size()));
  for (const PaletteEntry& entry : palette.entries) {
    AppendBig16(bytes, 0);
    for (const std::uint8_t channel :
         {entry.colour.Red(), entry.colour.Green(), entry.colour.Blue()}) {
      AppendBig16(bytes, std::uint32_t{channel} * 257);
    }
    AppendBig16(bytes, 0);
    if (named) {
      const std::u16string name = Utf16FromUtf8(entry.name) + u'\0';
      AppendBig32(bytes, static_cast<std::uint32_t>(name.size()));
      AppendBigEndianUtf16(bytes, name);
    }
  }
}

}  // namespace

Palette ReadAcoPalette(std::string_view bytes) {
  BigEndianCursor file(bytes);
  const std::uint16_t version = file.Remaining() >= 4 ? file.Read16() : 0;
  if (version != 1 && version != 2) {
    throw PaletteReadError(std::string(kNotAPaletteFile));
  }
  Palette palette;
  palette.entries = ReadSection(file, version == 2);
  if (version == 1 && file.Remaining() >= 4) {
    file.StartBlock();
    if (file.Read16() == 2) {
      palette.entries = ReadSection(file, true);
    }
  }
  return palette;
}

std::string AcoPaletteBytes(const Palette& palette) {
  if (palette.entries.size() > kMaximumColours) {
    throw std::invalid_argument("An .aco file holds at most 65535 colours");
  }
  std::string bytes;
  AppendSection(bytes, palette, false);
  AppendSection(bytes, palette, true);
  return bytes;
}
