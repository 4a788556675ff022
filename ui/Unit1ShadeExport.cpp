#include "Unit1.h"

#include "Clipboard.h"
#include "Exceptions.h"
#include "ShadeExport.h"

#include <string>

// The shade strips' menu: both strips as text, or as a palette file.

namespace {

void RequireShades(const ShadeList& shades) {
  if (shades.rows.empty()) {
    throw Exception("There are no shades yet: click \"Set Palette\" first");
  }
}

}  // namespace

void TForm1::CopyShades() {
  RequireShades(FDrawnShades);
  SetClipboardText(ShadesAsText(FDrawnShades));
}
