#pragma once

#include "engine/StripShades.h"
#include "toolkit/Edit.h"
#include "toolkit/FileDialog.h"
#include "toolkit/Image.h"
#include "toolkit/TrackBar.h"
#include "ui/main/ColourPick.h"

// The shade strips of the picked colour, the swatch stretched from the lighter one, and the
// strips' menu: both strips as text, or as a palette file.
class ShadeStrips {
public:
  // The controls the strips are drawn from and into.
  struct TControls {
    TImage& lighter;
    TImage& darker;
    TImage& swatch;
    // The percentage boxes the strips start and end at.
    const TEdit& start;
    const TEdit& end;
    // Where "Export palette..." writes.
    TSaveDialog& exportDialog;
  };

  ShadeStrips(TControls controls, const ColourPick& pick);

  // Redraws the lighter and darker strips of the picked colour, one row per percentage from
  // the start box's value up to, not including, the end box's; each view becomes as high as
  // its rows.
  void DrawShadeStrips();
  // Stretches the lighter strip's picture into the swatch with point sampling.
  void UpdateSwatch();
  void ClearSwatch();
  // A track bar's notification: its position into its box, then the strips and the swatch.
  void FollowTrackBar(const TTrackBar& bar, TEdit& box);
  void CopyShades() const;
  // A GIMP palette, or CSS custom properties when the chosen name ends in ".css"; written as
  // "save" writes, complete or not at all.
  void ExportPalette();

private:
  TControls controls_;
  const ColourPick& pick_;
  // The strips as last drawn, for copying and exporting them.
  ShadeList FDrawnShades;
};
