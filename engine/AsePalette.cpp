#include "engine/AsePalette.h"

#include "engine/BigEndianAppend.h"
#include "engine/BigEndianCursor.h"
#include "engine/PaletteReadError.h"
#include "engine/SwatchColourModels.h"
#include "engine/Utf16Text.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace {

constexpr std::string_view kSignature = "ASEF";
constexpr std::uint16_t kColourBlock = 0x0001;
constexpr std::uint16_t kGroupStart = 0xC001;
constexpr std::uint16_t kGroupEnd = 0xC002;
constexpr std::uint16_t kNormalColour = 2;

// A name of a count of UTF-16 units, its terminating 0 among them.
std::string ReadName(BigEndianCursor& block) {
  return block.ReadUtf16Name(block.Read16());
}

ColourValue ReadColour(BigEndianCursor& block) {
  const std::size_t modelOffset = block.Offset();
  const std::string_view model = block.ReadBytes(4);
  const auto next = [&block] { return static_cast<double>(block.ReadFloat()); };
  if (model == "RGB ") {
    const double red = next();
    const double green = next();
    return ColourOfUnitRgb(red, green, next());
  }
  if (model == "CMYK") {
    const double cyan = next();
    const double magenta = next();
    const double yellow = next();
    return ColourOfNaiveCmyk(cyan, magenta, yellow, next());
  }
  if (model == "LAB ") {
    const double lightness = 100.0 * next();
    const double a = next();
    return ColourOfD50Lab(lightness, a, next());
  }
  if (model == "Gray") {
    return ColourOfGrey(next());
  }
  throw PaletteReadError("unknown colour model \"" + std::string(model) + "\" at offset " +
                         std::to_string(modelOffset));
}

std::string GroupedName(const std::string& group, std::string name) {
  if (group.empty()) {
    return name;
  }
  return name.empty() ? group : group + " / " + name;
}

}  // namespace

Palette ReadAsePalette(std::string_view bytes) {
  if (bytes.substr(0, kSignature.size()) != kSignature) {
    throw PaletteReadError(std::string(kNotAPaletteFile));
  }
  BigEndianCursor file(bytes);
  file.Skip(kSignature.size());
  const std::uint16_t major = file.Read16();
  const std::uint16_t minor = file.Read16();
  if (major != 1) {
    throw PaletteReadError("unsupported version " + std::to_string(major) + "." +
                           std::to_string(minor));
  }
  // The count is trusted only as far as the blocks are really there.
  const std::uint32_t blocks = file.Read32();
  Palette palette;
  std::string group;
  for (std::uint32_t i = 0; i < blocks; ++i) {
    file.StartBlock();
    const std::size_t start = file.Offset();
    const std::uint16_t type = file.Read16();
    const std::uint32_t length = file.Read32();
    const std::size_t bodyStart = file.Offset();
    BigEndianCursor block(file.ReadBytes(length), bodyStart, start);
    if (type == kColourBlock) {
      std::string name = ReadName(block);
      const ColourValue colour = ReadColour(block);
      block.Read16();
      palette.entries.push_back({colour, GroupedName(group, std::move(name))});
    } else if (type == kGroupStart) {
      group = ReadName(block);
    } else if (type == kGroupEnd) {
      group.clear();
    }
  }
  return palette;
}

std::string AsePaletteBytes(const Palette& palette) {
  std::string bytes(kSignature);
  AppendBig16(bytes, 1);
  AppendBig16(bytes, 0);
  AppendBig32(bytes, static_cast<std::uint32_t>(palette.entries.size()));
  for (const PaletteEntry& entry : palette.entries) {
    // The count of units is 16 bits wide: a longer name is cut.
    std::u16string name = Utf16FromUtf8(entry.name).substr(0, 0xFFFE);
    name += u'\0';
    std::string block;
    AppendBig16(block, static_cast<std::uint32_t>(name.size()));
    AppendBigEndianUtf16(block, name);
    block += "RGB ";
    for (const std::uint8_t channel :
         {entry.colour.Red(), entry.colour.Green(), entry.colour.Blue()}) {
      AppendBig32(block, std::bit_cast<std::uint32_t>(static_cast<float>(channel) / 255.0f));
    }
    AppendBig16(block, kNormalColour);
    AppendBig16(bytes, kColourBlock);
    AppendBig32(bytes, static_cast<std::uint32_t>(block.size()));
    bytes += block;
  }
  return bytes;
}
