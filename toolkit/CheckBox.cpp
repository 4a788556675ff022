#include "toolkit/CheckBox.h"

#include "toolkit/ErrorBoundary.h"
#include "toolkit/qt/Widgets.h"

#include <QCheckBox>
#include <QString>

namespace {

QCheckBox* Box(const TCheckBox& checkBox) {
  return static_cast<QCheckBox*>(WidgetOf(checkBox));
}

}  // namespace

TCheckBox::TCheckBox(TForm& owner) : TControl(owner, new QCheckBox(ContentOf(owner))) {
  QCheckBox* box = Box(*this);
  // toggled comes from the user's clicks and from setChecked alike, only on a real change.
  QObject::connect(box, &QCheckBox::toggled, box, [this] { InvokeHandler(OnClick, this); });
}

std::string TCheckBox::Caption() const {
  return Box(*this)->text().toStdString();
}

void TCheckBox::SetCaption(const std::string& caption) {
  Box(*this)->setText(QString::fromStdString(caption));
}

bool TCheckBox::Checked() const {
  return Box(*this)->isChecked();
}

void TCheckBox::SetChecked(bool checked) {
  Box(*this)->setChecked(checked);
}
