#include "ui/main/VisionViews.h"

#include "engine/ConfusableDistance.h"
#include "engine/ConfusableScan.h"
#include "engine/VisionViewChoice.h"
#include "toolkit/InputQuery.h"
#include "toolkit/base/Exceptions.h"
#include "ui/main/DocumentView.h"

#include <optional>
#include <string>

VisionViews::VisionViews(PictureDocument& document, TImage& view, PictureCaption& caption,
                         NavigatorSide& navigator, const ColourPick& pick,
                         LongOperations& operations, const TMainWindowLinks& links)
    : document_(document),
      view_(view),
      caption_(caption),
      navigator_(navigator),
      pick_(pick),
      operations_(operations),
      links_(links) {}

void VisionViews::Choose(VisionType type) {
  Show(ChooseVisionType(document_.Vision(), type));
}

void VisionViews::StepSeverity(int steps) {
  Show(StepViewSeverity(document_.Vision(), steps));
}

void VisionViews::BakeView() {
  RequireVisionView();
  RequireShownPicture(document_, "bake");
  const VisionView vision = document_.Vision();
  // The view's own simulated picture goes first, so that it and the baked one are never held
  // at once; the baked picture then shows as it is, not simulated twice.
  Show(VisionView{});
  operations_.ChangeShownPicture(
      "bake", [] {},
      [&vision](TBitmap& work, const ProgressCallback& progress) {
        // One pass into a new picture: writing into the copy would first copy the pixels it
        // shares.
        work.Assign(*SimulatedPicture(work, vision, progress));
      });
}

void VisionViews::ScanConfusable() {
  RequireVisionView();
  // Before the question: a distance typed for no picture would be typed in vain.
  RequireShownPicture(document_, "scan");
  std::string text(kDefaultConfusableDistanceText);
  // An empty answer is a change of mind, as Cancel is.
  if (!InputQuery("Confusable colours",
                  "Whiten the colours within this deltaE OK of the pick, as the view shows them "
                  "(above 0, at most 1):",
                  text) ||
      text.empty()) {
    return;
  }
  const std::optional<double> distance = ParseConfusableDistance(text);
  if (!distance) {
    throw Exception(ConfusableDistanceRefusal(text));
  }
  const Confusable confusable{document_.Vision(), pick_.PickColor(), *distance};
  operations_.ChangeShownPicture(
      "scan", [] {},
      [&confusable](TBitmap& work, const ProgressCallback& progress) {
        ::ScanConfusable(work, confusable, progress);
      });
}

void VisionViews::Show(const VisionView& vision) {
  if (vision == document_.Vision()) {
    return;
  }
  document_.SetVision(vision);
  // Before any picture the view has nothing to show differently.
  if (document_.HasShownPixels()) {
    ShowDocumentPicture(view_, document_);
  }
  caption_.ShowVision();
  navigator_.ShowNewPicture();
  links_.showVisionView(vision);
}

void VisionViews::RequireVisionView() const {
  if (document_.Vision().type == VisionType::Normal) {
    throw Exception("Choose a colour-vision view first: Alt+2 to Alt+5");
  }
}
