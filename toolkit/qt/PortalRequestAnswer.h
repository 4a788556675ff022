#pragma once

#include <QDBusConnection>
#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <chrono>

// The answer to one desktop portal request: the org.freedesktop.portal.Request Response signal
// on the request's object. Listening starts at construction, on the handle the caller predicts,
// so that an answer sent before the portal's reply to the call is not missed.
class PortalRequestAnswer : public QObject {
  Q_OBJECT

public:
  PortalRequestAnswer(QDBusConnection connection, QString handle);
  ~PortalRequestAnswer() override;
  PortalRequestAnswer(const PortalRequestAnswer&) = delete;
  PortalRequestAnswer& operator=(const PortalRequestAnswer&) = delete;

  // Listens on handle instead of the predicted one (a portal older than xdg-desktop-portal 0.9
  // makes handles of its own).
  void Follow(const QString& handle);

  // Runs the event loop until the answer has come, or timeout has passed; true when it came.
  bool Wait(std::chrono::milliseconds timeout);

  // The answer once Wait is true: the portal's response (0 done, 1 cancelled, 2 ended some
  // other way) and its results.
  uint Response() const { return response_; }
  const QVariantMap& Results() const { return results_; }

private slots:
  void Receive(uint response, const QVariantMap& results);

private:
  void Listen(bool on);

  QDBusConnection connection_;
  QString handle_;
  bool answered_ = false;
  uint response_ = 0;
  QVariantMap results_;
  QEventLoop loop_;
};
