#include "toolkit/Edit.h"

#include "toolkit/qt/Widgets.h"

#include <QLineEdit>
#include <QString>

namespace {

QLineEdit* LineEdit(const TEdit& edit) {
  return static_cast<QLineEdit*>(WidgetOf(edit));
}

}  // namespace

TEdit::TEdit(TForm& owner) : TControl(owner, new QLineEdit(ContentOf(owner))) {}

std::string TEdit::Text() const {
  return LineEdit(*this)->text().toStdString();
}

void TEdit::SetText(const std::string& text) {
  LineEdit(*this)->setText(QString::fromStdString(text));
}

bool TEdit::ReadOnly() const {
  return LineEdit(*this)->isReadOnly();
}

void TEdit::SetReadOnly(bool readOnly) {
  LineEdit(*this)->setReadOnly(readOnly);
}
