#include "Label.h"

#include "qt/Widgets.h"

#include <QLabel>
#include <QString>

namespace {

QLabel* TextLabel(const TLabel& label) {
  return static_cast<QLabel*>(WidgetOf(label));
}

}  // namespace

TLabel::TLabel(TForm& owner) : TControl(owner, new QLabel(ContentOf(owner))) {
  // Captions are plain text: a "<" in a caption is shown, not parsed as markup.
  TextLabel(*this)->setTextFormat(Qt::PlainText);
}

std::string TLabel::Caption() const {
  return TextLabel(*this)->text().toStdString();
}

void TLabel::SetCaption(const std::string& caption) {
  TextLabel(*this)->setText(QString::fromStdString(caption));
  FitToText();
}

void TLabel::SetFont(const TFont& font) {
  TControl::SetFont(font);
  FitToText();
}

void TLabel::FitToText() {
  const QSize text = TextLabel(*this)->sizeHint();
  SetBounds(Left(), Top(), text.width(), text.height());
}
