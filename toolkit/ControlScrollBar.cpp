#include "ControlScrollBar.h"

#include "Form.h"

void TControlScrollBar::SetPosition(int position) {
  if (kind_ == Kind::Horizontal) {
    form_.ScrollTo(position, form_.VertScrollBar().Position());
  } else {
    form_.ScrollTo(form_.HorzScrollBar().Position(), position);
  }
}
