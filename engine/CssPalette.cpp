#include "engine/CssPalette.h"

#include "engine/ColourParser.h"
#include "engine/ColourText.h"
#include "engine/CssColourParser.h"
#include "engine/CssColourText.h"
#include "engine/PaletteIdentifier.h"
#include "engine/PaletteReadError.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace {

std::vector<std::string> Identifiers(const Palette& palette) {
  std::vector<std::string_view> names;
  for (const PaletteEntry& entry : palette.entries) {
    names.push_back(entry.name);
  }
  return PaletteIdentifiers(names);
}

// The palette's name as the text of a comment that cannot end early or span lines.
std::string CommentText(std::string text) {
  for (std::size_t at = text.find("*/"); at != std::string::npos; at = text.find("*/", at)) {
    text.replace(at, 2, "* /");
  }
  for (char& c : text) {
    if (c == '\n' || c == '\r') {
      c = ' ';
    }
  }
  return text;
}

// One line per swatch: prefix, identifier, ": ", the colour's text, ";".
std::string Declarations(const Palette& palette, std::string_view prefix,
                         std::string (*colourText)(ColourValue) = &HexText) {
  const std::vector<std::string> identifiers = Identifiers(palette);
  std::string text;
  for (std::size_t i = 0; i < identifiers.size(); ++i) {
    text +=
        std::string(prefix) + identifiers[i] + ": " + colourText(palette.entries[i].colour) + ";\n";
  }
  return text;
}

std::string CssComment(const Palette& palette) {
  return palette.name.empty() ? std::string() : "/* " + CommentText(palette.name) + " */\n";
}

// The text with every /* */ comment and every // comment to the end of its line made blanks
// (a "//" right after ":" belongs to a URL and stays).
std::string WithoutComments(std::string_view text) {
  std::string kept(text);
  for (std::size_t i = 0; i + 1 < kept.size(); ++i) {
    std::size_t end = i;
    if (kept[i] == '/' && kept[i + 1] == '*') {
      const std::size_t close = kept.find("*/", i + 2);
      end = close == std::string::npos ? kept.size() : close + 2;
    } else if (kept[i] == '/' && kept[i + 1] == '/' && (i == 0 || kept[i - 1] != ':')) {
      end = std::min(kept.size(), kept.find('\n', i));
    }
    for (std::size_t j = i; j < end; ++j) {
      kept[j] = ' ';
    }
  }
  return kept;
}

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// A declaration's value: up to ";", "}" or the end of its line, without a "!" flag.
std::string_view ValueAt(std::string_view text, std::size_t start) {
  std::string_view value = text.substr(start, text.find_first_of(";}\n", start) - start);
  value = value.substr(0, value.find('!'));
  const std::size_t first = value.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  return value.substr(first, value.find_last_not_of(" \t\r") - first + 1);
}

// Tailwind's colours are the theme's variables in its colour namespace, in any CSS form.
constexpr std::string_view kThemeColourPrefix = "color-";

std::optional<ColourValue> ThemeColour(std::string_view value) {
  const std::optional<CssColour> colour = ParseCssColour(value);
  return colour && colour->opaque ? std::optional<ColourValue>(colour->colour) : std::nullopt;
}

std::optional<ColourValue> HexOrRgbColour(std::string_view value) {
  const bool hex = value.starts_with('#');
  const bool function = value.size() >= 4 && (value[0] | 0x20) == 'r' && (value[1] | 0x20) == 'g' &&
                        (value[2] | 0x20) == 'b' && value[3] == '(';
  return hex || function ? ParseColour(value) : std::nullopt;
}

}  // namespace

std::string CssPaletteText(const Palette& palette) {
  return CssComment(palette) + ":root {\n" + Declarations(palette, "  --") + "}\n";
}

std::string TailwindPaletteText(const Palette& palette) {
  return CssComment(palette) + "@theme {\n" +
         Declarations(palette, std::string("  --") + std::string(kThemeColourPrefix), &OkLchText) +
         "}\n";
}

std::string ScssPaletteText(const Palette& palette) {
  std::string text;
  if (!palette.name.empty()) {
    text += "// " + CommentText(palette.name) + "\n";
  }
  return text + Declarations(palette, "$");
}

Palette ReadCssPalette(std::string_view bytes) {
  const std::string text = WithoutComments(bytes);
  const bool theme = text.find("@theme") != std::string::npos;
  Palette palette;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool property = text.compare(i, 2, "--") == 0;
    if (!property && text[i] != '$') {
      continue;
    }
    // A name starts after a character that cannot be part of one.
    if (i > 0 && IsNameCharacter(text[i - 1])) {
      continue;
    }
    const std::size_t nameStart = i + (property ? 2 : 1);
    std::size_t nameEnd = nameStart;
    while (nameEnd < text.size() && IsNameCharacter(text[nameEnd])) {
      ++nameEnd;
    }
    std::size_t colon = nameEnd;
    while (colon < text.size() && (text[colon] == ' ' || text[colon] == '\t')) {
      ++colon;
    }
    if (nameEnd == nameStart || colon >= text.size() || text[colon] != ':') {
      continue;
    }
    std::string name = text.substr(nameStart, nameEnd - nameStart);
    const bool themeColour = theme && property && name.size() > kThemeColourPrefix.size() &&
                             name.starts_with(kThemeColourPrefix);
    const std::string_view value = ValueAt(text, colon + 1);
    if (const std::optional<ColourValue> colour =
            themeColour ? ThemeColour(value) : HexOrRgbColour(value)) {
      palette.entries.push_back(
          {*colour, themeColour ? name.substr(kThemeColourPrefix.size()) : std::move(name)});
    }
    i = colon;
  }
  if (palette.entries.empty()) {
    throw PaletteReadError(std::string(kNotAPaletteFile));
  }
  return palette;
}
