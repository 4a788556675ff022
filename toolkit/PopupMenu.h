#pragma once

#include "toolkit/Component.h"
#include "toolkit/Events.h"

#include <memory>
#include <string>
#include <vector>

class TControl;

// One entry of a popup menu.
struct TMenuItem {
  std::string Caption;
  TNotifyEvent OnClick;
};

// A menu that a right-click on its controls opens at the pointer (TControl::SetPopupMenu, which
// is defined with the menu).
// Choosing an entry runs its OnClick; the menu takes no input away from the windows while
// closed.
class TPopupMenu : public TComponent {
public:
  explicit TPopupMenu(TForm& owner);
  ~TPopupMenu() override;

  void Add(const std::string& caption, TNotifyEvent onClick);
  const std::vector<TMenuItem>& Items() const { return items_; }

  // Opens the menu at (x, y), pixels of control.
  void Popup(const TControl& control, int x, int y);

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<TMenuItem> items_;
};
