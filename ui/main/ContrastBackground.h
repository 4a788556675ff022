#pragma once

#include "toolkit/graphics/Colour.h"
#include "ui/MainWindowLinks.h"
#include "ui/PictureDocument.h"

#include <optional>

// The background colour the picked colour is read on: the colour-info window grades the pick's
// contrast on it and the contrast map keeps it. There is none until one is chosen.
class ContrastBackground {
public:
  ContrastBackground(const PictureDocument& document, const TMainWindowLinks& links);

  const std::optional<TColor>& Background() const { return FBackground; }
  // Shift + left press: the shown picture's own pixel (x, y) becomes the background. Nothing
  // else of a pick happens: the picked colour, the channel boxes, the strips and the crosshair
  // stay as they are.
  void PickAt(int x, int y);
  // Ctrl+B: asks for a colour typed as for Ctrl+G; no picture is needed.
  void AskForBackground();

private:
  // Makes colour the background and shows it in the colour-info window.
  void SetBackground(TColor colour);

  const PictureDocument& document_;
  const TMainWindowLinks& links_;
  std::optional<TColor> FBackground;
};
