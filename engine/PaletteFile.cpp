#include "engine/PaletteFile.h"

#include "engine/AcoPalette.h"
#include "engine/AsciiCase.h"
#include "engine/AsePalette.h"
#include "engine/CssPalette.h"
#include "engine/GimpPalette.h"
#include "engine/JsonPalette.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

bool StartsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.substr(0, prefix.size()) == prefix;
}

bool IsAcoVersion(std::string_view bytes) {
  return bytes.size() >= 4 && bytes[0] == '\0' && (bytes[1] == '\1' || bytes[1] == '\2');
}

// The first ending that fits names the format, so a Tailwind theme's double ending comes
// before plain CSS's.
constexpr std::array<std::pair<std::string_view, PaletteFormat>, 7> kExtensions{{
    {".tailwind.css", PaletteFormat::Tailwind},
    {".gpl", PaletteFormat::Gimp},
    {".ase", PaletteFormat::Ase},
    {".aco", PaletteFormat::Aco},
    {".css", PaletteFormat::Css},
    {".scss", PaletteFormat::Scss},
    {".json", PaletteFormat::Json},
}};

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) {
    return false;
  }
  return EqualsIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

}  // namespace

Palette ReadPalette(std::string_view bytes) {
  if (StartsWith(bytes, "ASEF")) {
    return ReadAsePalette(bytes);
  }
  if (StartsWith(bytes, "GIMP Palette") || StartsWith(bytes, "\xEF\xBB\xBFGIMP Palette")) {
    return ReadGimpPalette(bytes);
  }
  const std::size_t first = bytes.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && bytes[first] == '[') {
    return ReadJsonPalette(bytes);
  }
  if (IsAcoVersion(bytes)) {
    return ReadAcoPalette(bytes);
  }
  return ReadCssPalette(bytes);
}

std::optional<PaletteFormat> PaletteFormatOfPath(std::string_view path) {
  for (const auto& [extension, format] : kExtensions) {
    if (EndsWithIgnoringCase(path, extension)) {
      return format;
    }
  }
  return std::nullopt;
}

std::string PaletteBytes(const Palette& palette, PaletteFormat format) {
  switch (format) {
    case PaletteFormat::Gimp:
      return GimpPaletteText(palette);
    case PaletteFormat::Ase:
      return AsePaletteBytes(palette);
    case PaletteFormat::Aco:
      return AcoPaletteBytes(palette);
    case PaletteFormat::Css:
      return CssPaletteText(palette);
    case PaletteFormat::Scss:
      return ScssPaletteText(palette);
    case PaletteFormat::Json:
      return JsonPaletteText(palette);
    case PaletteFormat::Tailwind:
      return TailwindPaletteText(palette);
  }
  return {};
}
