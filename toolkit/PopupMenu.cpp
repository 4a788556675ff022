#include "PopupMenu.h"

#include "ErrorBoundary.h"

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QString>

struct TPopupMenu::Impl {
  std::unique_ptr<QMenu> menu;
};

TPopupMenu::TPopupMenu(TForm& owner) : TComponent(owner), impl_(std::make_unique<Impl>()) {}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Add(const std::string& caption, TNotifyEvent onClick) {
  items_.push_back({caption, std::move(onClick)});
}

void TPopupMenu::Popup(int screenX, int screenY) {
  // Built afresh from the items, so the menu always shows them as they are now; a popup needs
  // no parent window.
  impl_->menu = std::make_unique<QMenu>();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    QAction* action = impl_->menu->addAction(QString::fromStdString(items_[i].Caption));
    QObject::connect(action, &QAction::triggered, impl_->menu.get(),
                     [this, i] { InvokeHandler(items_[i].OnClick, this); });
  }
  impl_->menu->popup(QPoint(screenX, screenY));
}
