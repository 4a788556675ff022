#pragma once

#include "toolkit/Component.h"
#include "toolkit/graphics/Colour.h"

#include <array>

enum TColorDialogOption { cdFullOpen = 1 };

// The colour-choice dialog. Execute() runs it modally (timers and repaints go on meanwhile,
// other windows take no input). After OK it keeps the chosen colour and the custom colours
// for its next opening; after Cancel nothing changes.
class TColorDialog : public TComponent {
public:
  explicit TColorDialog(TForm& owner);

  TColor Color() const { return colour_; }
  void SetColor(TColor colour) { colour_ = colour; }
  int Options() const { return options_; }
  void SetOptions(int options) { options_ = options; }
  TColor CustomColor(int index) const;

  // True after OK.
  bool Execute();

private:
  TColor colour_ = clBlack;
  int options_ = 0;
  std::array<TColor, 16> customColours_{};
};
