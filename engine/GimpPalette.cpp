#include "engine/GimpPalette.h"

#include "engine/PaletteReadError.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view kHeader = "GIMP Palette";
constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The decimal number at the front of text (after blanks), consumed; none without digits.
std::optional<int> TakeNumber(std::string_view& text) {
  text = text.substr(std::min(text.size(), text.find_first_not_of(kBlanks)));
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{}) {
    return std::nullopt;
  }
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

std::optional<PaletteEntry> ColourLine(std::string_view line) {
  int channels[3] = {};
  for (int& channel : channels) {
    const std::optional<int> number = TakeNumber(line);
    if (!number || *number < 0 || *number > 255) {
      return std::nullopt;
    }
    channel = *number;
  }
  if (!line.empty() && kBlanks.find(line.front()) == std::string_view::npos) {
    return std::nullopt;
  }
  return PaletteEntry{ColourValue::FromChannels(channels[0], channels[1], channels[2]),
                      std::string(Trimmed(line))};
}

PaletteReadError BadLine(std::size_t number, std::string_view what) {
  return PaletteReadError("line " + std::to_string(number) + " " + std::string(what));
}

std::string PaddedChannel(std::uint8_t channel) {
  std::string digits = std::to_string(channel);
  return std::string(3 - digits.size(), ' ') + digits;
}

// A name on one line.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') {
      c = ' ';
    }
  }
  return text;
}

}  // namespace

Palette ReadGimpPalette(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (StartsWith(bytes, kByteOrderMark)) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  Palette palette;
  std::size_t number = 0;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view line = Trimmed(bytes.substr(0, end));
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    ++number;
    if (number == 1) {
      if (line != kHeader) {
        throw PaletteReadError(std::string(kNotAPaletteFile));
      }
    } else if (StartsWith(line, "Name:")) {
      palette.name = std::string(Trimmed(line.substr(5)));
    } else if (StartsWith(line, "Columns:")) {
      std::string_view rest = line.substr(8);
      const std::optional<int> columns = TakeNumber(rest);
      if (!columns || *columns < 0 || !rest.empty()) {
        throw BadLine(number, "has no column count");
      }
      palette.columns = *columns;
    } else if (!line.empty() && line.front() != '#') {
      std::optional<PaletteEntry> entry = ColourLine(line);
      if (!entry) {
        throw BadLine(number, "is not a colour (red green blue name)");
      }
      palette.entries.push_back(std::move(*entry));
    }
  }
  if (number == 0) {
    throw PaletteReadError(std::string(kNotAPaletteFile));
  }
  return palette;
}

std::string GimpPaletteText(const Palette& palette) {
  std::string text = std::string(kHeader) + "\n";
  if (!palette.name.empty()) {
    text += "Name: " + OneLine(palette.name) + "\n";
  }
  if (palette.columns > 0) {
    text += "Columns: " + std::to_string(palette.columns) + "\n";
  }
  text += "#\n";
  for (const PaletteEntry& entry : palette.entries) {
    text += PaddedChannel(entry.colour.Red()) + " " + PaddedChannel(entry.colour.Green()) + " " +
            PaddedChannel(entry.colour.Blue()) + "\t" + OneLine(entry.name) + "\n";
  }
  return text;
}
