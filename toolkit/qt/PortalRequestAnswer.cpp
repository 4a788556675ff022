#include "toolkit/qt/PortalRequestAnswer.h"

#include <QTimer>

#include <utility>

namespace {

constexpr const char* kPortalService = "org.freedesktop.portal.Desktop";
constexpr const char* kRequestInterface = "org.freedesktop.portal.Request";

}  // namespace

PortalRequestAnswer::PortalRequestAnswer(QDBusConnection connection, QString handle)
    : connection_(std::move(connection)), handle_(std::move(handle)) {
  Listen(true);
}

PortalRequestAnswer::~PortalRequestAnswer() {
  Listen(false);
}

void PortalRequestAnswer::Follow(const QString& handle) {
  if (handle == handle_) {
    return;
  }
  Listen(false);
  handle_ = handle;
  Listen(true);
}

bool PortalRequestAnswer::Wait(std::chrono::milliseconds timeout) {
  if (!answered_) {
    QTimer::singleShot(timeout, &loop_, &QEventLoop::quit);
    loop_.exec();
  }
  return answered_;
}

void PortalRequestAnswer::Receive(uint response, const QVariantMap& results) {
  if (answered_) {
    return;
  }
  answered_ = true;
  response_ = response;
  results_ = results;
  loop_.quit();
}

void PortalRequestAnswer::Listen(bool on) {
  const QString service = QString::fromLatin1(kPortalService);
  const QString interface = QString::fromLatin1(kRequestInterface);
  const QString signal = QStringLiteral("Response");
  const char* slot = SLOT(Receive(uint, QVariantMap));
  if (on) {
    connection_.connect(service, handle_, interface, signal, this, slot);
  } else {
    connection_.disconnect(service, handle_, interface, signal, this, slot);
  }
}
