#pragma once

#include "ColourPick.h"
#include "Edit.h"
#include "FileDialog.h"
#include "Image.h"
#include "StripShades.h"
#include "TrackBar.h"

// The shade strips of the picked colour, the swatch stretched from the lighter one, and the
// strips' menu: both strips as text, or as a palette file.
class ShadeStrips {
public:
  // lighter, darker: the strips; start, end: the percentage boxes; exportDialog: where
  // "Export palette..." writes.
  ShadeStrips(TImage& lighter, TImage& darker, TImage& swatch, const TEdit& start,
              const TEdit& end, TSaveDialog& exportDialog, const ColourPick& pick);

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
  TImage& FLighter;
  TImage& FDarker;
  TImage& FSwatch;
  const TEdit& FStart;
  const TEdit& FEnd;
  TSaveDialog& FExportDialog;
  const ColourPick& FPick;
  // The strips as last drawn, for copying and exporting them.
  ShadeList FDrawnShades;
};
