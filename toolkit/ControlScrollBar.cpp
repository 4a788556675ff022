#include "toolkit/ControlScrollBar.h"

void TControlScrollBar::SetPosition(int position) {
  scrollTo_(position);
}

void TControlScrollBar::SetMargin(int margin) {
  margin_ = margin;
  relayout_();
}
