#include "ui/main/ContrastMapCommand.h"

#include "engine/ColourText.h"
#include "engine/ContrastMap.h"
#include "engine/LeastContrastRatio.h"
#include "toolkit/InputQuery.h"
#include "toolkit/base/Exceptions.h"
#include "ui/main/DocumentView.h"

#include <optional>
#include <string>

namespace {

constexpr const char* kAction = "make a contrast map of";

}  // namespace

ContrastMapCommand::ContrastMapCommand(const PictureDocument& document,
                                       const ContrastBackground& background,
                                       LongOperations& operations)
    : document_(document), background_(background), operations_(operations) {}

void ContrastMapCommand::MapReadableColours() {
  // Both before the question, so that no ratio is typed in vain.
  RequireShownPicture(document_, kAction);
  const std::optional<TColor> background = background_.Background();
  if (!background) {
    throw Exception("Choose a background colour first: Shift+click the picture or press Ctrl+B");
  }
  std::string text(kFirstLeastContrastRatioText);
  if (!InputQuery("Contrast map",
                  "Least contrast ratio on " + HexText(*background) + ", from 1 to 21:", text)) {
    return;
  }
  const std::optional<double> least = ParseLeastContrastRatio(text);
  if (!least) {
    throw Exception(LeastContrastRatioRefusal(text));
  }
  operations_.ChangeShownPicture(
      kAction, [] {},
      [&background, &least](TBitmap& work, const ProgressCallback& progress) {
        MapContrast(work, *background, *least, progress);
      });
}
