#include "toolkit/Clipboard.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QString>
#include <QTimer>

void SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string ClipboardText() {
  return QGuiApplication::clipboard()->text().toStdString();
}

void HoldClipboard(std::chrono::milliseconds atMost) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  QEventLoop loop;
  QObject::connect(clipboard, &QClipboard::dataChanged, &loop, [clipboard, &loop] {
    if (!clipboard->ownsClipboard()) {
      loop.quit();
    }
  });
  QTimer::singleShot(atMost, &loop, &QEventLoop::quit);
  if (clipboard->ownsClipboard()) {
    loop.exec();
  }
}
