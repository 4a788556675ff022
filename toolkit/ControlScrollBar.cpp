#include "toolkit/ControlScrollBar.h"

void TControlScrollBar::SetPosition(int position) {
  scrollTo_(position);
}
