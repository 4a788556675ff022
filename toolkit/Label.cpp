#include "toolkit/Label.h"

#include "toolkit/qt/QtColour.h"
#include "toolkit/qt/Widgets.h"

#include <QLabel>
#include <QPalette>
#include <QString>

namespace {

QLabel* TextLabel(const TLabel& label) {
  return static_cast<QLabel*>(WidgetOf(label));
}

// Room around text on a background of its own, so that the text does not touch its edges.
constexpr int kOwnBackgroundMargin = 3;

void SetPaletteColour(QLabel& label, QPalette::ColorRole role, TColor colour) {
  QPalette palette = label.palette();
  palette.setColor(role, ToQColor(colour));
  label.setPalette(palette);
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
  // Without a name of its own the label is read as its caption, and Qt tells readers of
  // every change of it.
  if (!readoutName_.empty()) {
    TControl::SetAccessibleName(ReadOutName());
  }
}

void TLabel::SetFont(const TFont& font) {
  TControl::SetFont(font);
  FitToText();
}

void TLabel::FitToText() {
  const QSize text = TextLabel(*this)->sizeHint();
  SetBounds(Left(), Top(), text.width(), text.height());
}

TColor TLabel::FontColor() const {
  return FromQColor(TextLabel(*this)->palette().color(QPalette::WindowText));
}

void TLabel::SetFontColor(TColor colour) {
  SetPaletteColour(*TextLabel(*this), QPalette::WindowText, colour);
}

TColor TLabel::Color() const {
  return FromQColor(TextLabel(*this)->palette().color(QPalette::Window));
}

void TLabel::SetColor(TColor colour) {
  QLabel* label = TextLabel(*this);
  // The same background again, as a window sets it on every change of its text, costs no new
  // palette and no new layout.
  if (label->autoFillBackground() && Color() == colour) {
    return;
  }
  SetPaletteColour(*label, QPalette::Window, colour);
  label->setAutoFillBackground(true);
  label->setMargin(kOwnBackgroundMargin);
  FitToText();
}

void TLabel::SetAccessibleName(const std::string& name) {
  readoutName_ = name;
  TControl::SetAccessibleName(ReadOutName());
}

std::string TLabel::ReadOutName() const {
  const std::string caption = Caption();
  return readoutName_.empty() || caption.empty() ? readoutName_ : readoutName_ + ": " + caption;
}
