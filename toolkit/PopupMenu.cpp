#include "toolkit/PopupMenu.h"

#include "toolkit/Control.h"
#include "toolkit/ErrorBoundary.h"
#include "toolkit/qt/Widgets.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

struct TPopupMenu::Impl {
  std::unique_ptr<QMenu> menu;
};

TPopupMenu::TPopupMenu(TForm& owner) : TComponent(owner), impl_(std::make_unique<Impl>()) {}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Add(const std::string& caption, TNotifyEvent onClick) {
  items_.push_back({caption, std::move(onClick)});
}

void TPopupMenu::Popup(const TControl& control, int x, int y) {
  // Built afresh from the items, so the menu always shows them as they are now.
  impl_->menu = std::make_unique<QMenu>(WindowOf(Owner()));
  // By index, not by reference: an Add while the menu is open may move the items.
  for (std::size_t i = 0; i < items_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    QAction* action = impl_->menu->addAction(QString::fromStdString(items_[i].Caption));
    QObject::connect(action, &QAction::triggered, impl_->menu.get(),
                     [this, i] { InvokeHandler(items_[i].OnClick, this); });
  }
  impl_->menu->popup(WidgetOf(control)->mapToGlobal(QPoint(x, y)));
}

// A control opens its menu from here, so that the control itself needs no menu.
void TControl::SetPopupMenu(TPopupMenu* menu) {
  if (popupMenu_ == nullptr && menu != nullptr) {
    widget_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget_, &QWidget::customContextMenuRequested, widget_,
                     [this](const QPoint& at) {
                       if (popupMenu_ != nullptr) {
                         popupMenu_->Popup(*this, at.x(), at.y());
                       }
                     });
  }
  popupMenu_ = menu;
}
