#include "toolkit/Button.h"

#include "toolkit/ErrorBoundary.h"
#include "toolkit/qt/Widgets.h"

#include <QPushButton>
#include <QString>

namespace {

QPushButton* PushButton(const TButton& button) {
  return static_cast<QPushButton*>(WidgetOf(button));
}

}  // namespace

TButton::TButton(TForm& owner) : TControl(owner, new QPushButton(ContentOf(owner))) {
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
