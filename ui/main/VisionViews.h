#pragma once

#include "engine/VisionDeficiency.h"
#include "toolkit/Image.h"
#include "ui/MainWindowLinks.h"
#include "ui/PictureDocument.h"
#include "ui/main/ColourPick.h"
#include "ui/main/LongOperations.h"
#include "ui/main/NavigatorSide.h"
#include "ui/main/PictureCaption.h"

// The colour-vision views, a way of looking at the picture: the main view, the navigator's
// thumbnail, the caption and the colour-info window's pick follow the view in force, while
// picking, the readouts, scans and saving keep to the true colours. Two timed changes work
// with the view: baking it into the working picture, and whitening the colours it confuses
// with the pick.
class VisionViews {
public:
  VisionViews(PictureDocument& document, TImage& view, PictureCaption& caption,
              NavigatorSide& navigator, const ColourPick& pick, LongOperations& operations,
              const TMainWindowLinks& links);

  // Alt+1 .. Alt+5: the view of that type, at full severity unless it is on already.
  void Choose(VisionType type);
  // Alt+Up, Alt+Down: the severity of a protan, deutan or tritan view by `steps` tenths,
  // within 0.1 to 1.0.
  void StepSeverity(int steps);
  // Ctrl+Shift+D: the picture as the view shows it becomes the working picture, undoable, and
  // the view goes back to normal vision, so the screen shows what it showed before.
  void BakeView();
  // Ctrl+Shift+F: asks for a deltaE OK distance, then whitens every pixel whose colour, as the
  // view shows it, lies within it of the pick's.
  void ScanConfusable();

private:
  void Show(const VisionView& vision);
  // Refuses, saying so, in normal vision.
  void RequireVisionView() const;

  PictureDocument& document_;
  TImage& view_;
  PictureCaption& caption_;
  NavigatorSide& navigator_;
  const ColourPick& pick_;
  LongOperations& operations_;
  const TMainWindowLinks& links_;
};
