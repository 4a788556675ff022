#include "toolkit/ColorDialog.h"

#include "toolkit/qt/QtColour.h"
#include "toolkit/qt/Widgets.h"

#include <QColorDialog>

TColorDialog::TColorDialog(TForm& owner) : TComponent(owner) {
  // Unused custom colour slots show white, as on a fresh desktop.
  customColours_.fill(clWhite);
}

TColor TColorDialog::CustomColor(int index) const {
  return customColours_.at(static_cast<std::size_t>(index));
}

bool TColorDialog::Execute() {
  // Qt keeps one set of custom colours for the whole program: load ours for this opening.
  for (int i = 0; i < static_cast<int>(customColours_.size()); ++i) {
    QColorDialog::setCustomColor(i, ToQColor(CustomColor(i)));
  }
  // Qt's own dialog everywhere: it always shows the custom colours, as cdFullOpen asks, and
  // the custom colours set above are the ones it offers.
  QColorDialog dialog(ToQColor(colour_), WindowOf(Owner()));
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  colour_ = FromQColor(dialog.selectedColor());
  for (int i = 0; i < static_cast<int>(customColours_.size()); ++i) {
    customColours_[static_cast<std::size_t>(i)] = FromQColor(QColorDialog::customColor(i));
  }
  return true;
}
