#pragma once

#include "ui/PictureDocument.h"
#include "ui/main/ContrastBackground.h"
#include "ui/main/LongOperations.h"

// Ctrl+K: the contrast map of the shown picture on the background colour, a timed change of
// the picture as "Scan" is.
class ContrastMapCommand {
public:
  ContrastMapCommand(const PictureDocument& document, const ContrastBackground& background,
                     LongOperations& operations);

  // Asks for the least contrast ratio, then turns every pixel whose contrast against the
  // background is below it into the background, so that only the readable colours remain.
  void MapReadableColours();

private:
  const PictureDocument& document_;
  const ContrastBackground& background_;
  LongOperations& operations_;
};
