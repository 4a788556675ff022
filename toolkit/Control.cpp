#include "toolkit/Control.h"

#include "toolkit/qt/FormContent.h"
#include "toolkit/qt/QtFont.h"
#include "toolkit/qt/Widgets.h"

#include <QString>
#include <QWidget>

#include <algorithm>

TControl::TControl(TForm& owner, QWidget* widget)
    : TComponent(owner),
      widget_(widget),
      surface_(*static_cast<FormContent*>(widget->parentWidget())) {
  widget_->setGeometry(0, 0, 0, 0);
  // Shown with its window; a control added to a window already on screen appears at once.
  widget_->show();
}

TControl::~TControl() {
  delete widget_;
}

void TControl::SetWidth(int width) {
  SetBounds(Left(), Top(), width, Height());
}

void TControl::SetHeight(int height) {
  SetBounds(Left(), Top(), Width(), height);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  const TRect bounds{left, top, left + std::max(0, width), top + std::max(0, height)};
  if (bounds == bounds_) {
    return;
  }
  bounds_ = bounds;
  widget_->setGeometry(left, top, bounds.Width(), bounds.Height());
  surface_.OnChildBoundsChanged();
}

bool TControl::Visible() const {
  return !widget_->isHidden();
}

void TControl::SetVisible(bool visible) {
  if (visible == Visible()) {
    return;
  }
  widget_->setVisible(visible);
  surface_.OnChildBoundsChanged();
}

void TControl::SetTabOrder(int order) {
  tabOrder_ = order;
  surface_.OnChildTabOrderChanged();
}

void TControl::SetFont(const TFont& font) {
  widget_->setFont(ToQFont(font));
}

void TControl::Repaint() {
  widget_->repaint();
}

QWidget* WidgetOf(const TControl& control) {
  return control.widget_;
}

std::string TControl::Hint() const {
  return widget_->toolTip().toStdString();
}

void TControl::SetHint(const std::string& hint) {
  widget_->setToolTip(QString::fromStdString(hint));
}

std::string TControl::AccessibleName() const {
  return widget_->accessibleName().toStdString();
}

void TControl::SetAccessibleName(const std::string& name) {
  widget_->setAccessibleName(QString::fromStdString(name));
}

std::string TControl::AccessibleDescription() const {
  return widget_->accessibleDescription().toStdString();
}

void TControl::SetAccessibleDescription(const std::string& description) {
  widget_->setAccessibleDescription(QString::fromStdString(description));
}

void TControl::SetFocus() {
  widget_->activateWindow();
  widget_->setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() const {
  return widget_->hasFocus();
}
