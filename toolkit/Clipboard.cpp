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

void HoldClipboardText(const std::string& text, std::chrono::milliseconds atMost) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  QEventLoop loop;
  QObject::connect(clipboard, &QClipboard::dataChanged, &loop, [clipboard, &loop] {
    if (!clipboard->ownsClipboard()) {
      loop.quit();
    }
  });
  QTimer::singleShot(atMost, &loop, &QEventLoop::quit);
  clipboard->setText(QString::fromStdString(text));
  // Where the platform keeps no owner (offscreen), nothing can take the text away: no wait.
  if (clipboard->ownsClipboard()) {
    loop.exec();
  }
}
