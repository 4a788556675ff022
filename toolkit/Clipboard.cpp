#include "toolkit/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

void SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string ClipboardText() {
  return QGuiApplication::clipboard()->text().toStdString();
}
