#include "ui/main/ShadeStrips.h"

#include "engine/ShadeExport.h"
#include "toolkit/Clipboard.h"
#include "toolkit/base/Exceptions.h"
#include "toolkit/base/FileReplacement.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <span>
#include <string>

// The shade strips' menu: both strips as text, or as a palette file.

namespace {

void RequireShades(const ShadeList& shades) {
  if (shades.rows.empty()) {
    throw Exception("There are no shades yet: click \"Set Palette\" first");
  }
}

bool EndsInCss(const std::string& fileName) {
  constexpr std::string_view kCss = ".css";
  if (fileName.size() < kCss.size()) {
    return false;
  }
  return std::equal(kCss.begin(), kCss.end(), fileName.end() - kCss.size(), [](char a, char b) {
    return a == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

void ShadeStrips::CopyShades() const {
  RequireShades(FDrawnShades);
  SetClipboardText(ShadesAsText(FDrawnShades));
}

void ShadeStrips::ExportPalette() {
  RequireShades(FDrawnShades);
  if (!controls_.exportDialog.Execute()) {
    return;
  }
  const std::string fileName = controls_.exportDialog.FileName();
  const std::string text =
      EndsInCss(fileName) ? ShadesAsCss(FDrawnShades) : ShadesAsGimpPalette(FDrawnShades);
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());
  ReplaceFile(fileName, std::span(&bytes, 1));
}
