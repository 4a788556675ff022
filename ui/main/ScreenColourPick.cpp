#include "ui/main/ScreenColourPick.h"

#include "toolkit/base/Exceptions.h"

void ScreenColourPick::PickFromScreen() {
  const TScreenPick pick = picker_();
  switch (pick.outcome) {
    case TScreenPick::TOutcome::Picked:
      pick_.TakeFromScreen(pick);
      return;
    case TScreenPick::TOutcome::Cancelled:
      return;
    case TScreenPick::TOutcome::Unavailable:
    case TScreenPick::TOutcome::Failed:
      throw Exception(pick.message);
  }
}
