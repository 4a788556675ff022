#include "toolkit/qt/FileDropTarget.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QList>
#include <QMimeData>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace {

std::vector<std::string> LocalFiles(const QMimeData* data) {
  std::vector<std::string> files;
  if (data == nullptr || !data->hasUrls()) {
    return files;
  }
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) {
      files.push_back(url.toLocalFile().toStdString());
    }
  }
  return files;
}

// Watches the window's drag events. Qt hands a drag over a child that takes no drops to the
// nearest ancestor that does, so the window sees drags over all of it.
class FileDropFilter : public QObject {
public:
  FileDropFilter(QWidget& window, std::function<bool()> wanted,
                 std::function<void(const std::vector<std::string>&)> dropped)
      : QObject(&window), wanted_(std::move(wanted)), dropped_(std::move(dropped)) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (wanted_() && !LocalFiles(drag->mimeData()).empty()) {
          drag->acceptProposedAction();
        } else {
          drag->ignore();
        }
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        std::vector<std::string> files = LocalFiles(drop->mimeData());
        if (!wanted_() || files.empty()) {
          drop->ignore();
          return true;
        }
        drop->acceptProposedAction();
        // The drag's source waits for the drop to end; opening a file, or an error box, must
        // not keep it waiting.
        QTimer::singleShot(0, this, [this, files = std::move(files)] { dropped_(files); });
        return true;
      }
      default:
        return QObject::eventFilter(watched, event);
    }
  }

private:
  std::function<bool()> wanted_;
  std::function<void(const std::vector<std::string>&)> dropped_;
};

}  // namespace

void AcceptFileDrops(QWidget& window, std::function<bool()> wanted,
                     std::function<void(const std::vector<std::string>& files)> dropped) {
  window.setAcceptDrops(true);
  window.installEventFilter(new FileDropFilter(window, std::move(wanted), std::move(dropped)));
}
