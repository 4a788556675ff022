#pragma once

#include "toolkit/graphics/TObject.h"

class TForm;

// Something a form owns and destroys with itself: controls, timers, dialogs.
class TComponent : public TObject {
public:
  explicit TComponent(TForm& owner) : owner_(owner) {}
  TForm& Owner() const { return owner_; }

private:
  TForm& owner_;
};
