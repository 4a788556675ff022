#include "Button.h"

#include "Application.h"
#include "Form.h"

#include <QPushButton>
#include <QString>

namespace {

QPushButton* PushButton(const TButton& button) {
  return static_cast<QPushButton*>(button.Widget());
}

}  // namespace

TButton::TButton(TForm& owner) : TControl(owner, new QPushButton(owner.ContentWidget())) {
  QPushButton* button = PushButton(*this);
  QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
}

std::string TButton::Caption() const {
  return PushButton(*this)->text().toStdString();
}

void TButton::SetCaption(const std::string& caption) {
  PushButton(*this)->setText(QString::fromStdString(caption));
}

void TButton::Click() {
  InvokeHandler(OnClick, this);
}
