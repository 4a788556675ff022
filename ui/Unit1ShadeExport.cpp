#include "ui/Unit1.h"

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

void TForm1::CopyShades() {
  RequireShades(FDrawnShades);
  SetClipboardText(ShadesAsText(FDrawnShades));
}

// A GIMP palette, or CSS custom properties when the chosen name ends in ".css"; written as
// "save" writes, complete or not at all.
void TForm1::ExportPalette() {
  RequireShades(FDrawnShades);
  if (!SaveDialog1->Execute()) {
    return;
  }
  const std::string fileName = SaveDialog1->FileName();
  const std::string text =
      EndsInCss(fileName) ? ShadesAsCss(FDrawnShades) : ShadesAsGimpPalette(FDrawnShades);
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());
  ReplaceFile(fileName, std::span(&bytes, 1));
}
