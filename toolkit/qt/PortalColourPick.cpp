#include "toolkit/qt/PortalColourPick.h"

#include "engine/SwatchColourModels.h"
#include "toolkit/ScreenColourPick.h"
#include "toolkit/qt/PortalRequestAnswer.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QMetaObject>
#include <QRandomGenerator>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QVariantMap>
#include <QXmlStreamReader>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kConnectionName = QStringLiteral("shadecube-portal-colour-pick");

TScreenPick Outcome(TScreenPick::TOutcome outcome, std::string message = {}) {
  TScreenPick pick;
  pick.outcome = outcome;
  pick.message = std::move(message);
  return pick;
}

TScreenPick Failed(const std::string& message) {
  return Outcome(TScreenPick::TOutcome::Failed, message);
}

std::string ErrorText(const QDBusError& error) {
  return (error.name() + QStringLiteral(": ") + error.message()).toStdString();
}

// The session bus as DBUS_SESSION_BUS_ADDRESS names it now, on a connection of our own rather
// than Qt's shared one: that one is made once a process and never made again, and D-Bus reads
// the address only once, so a bus started after either would never be found. The connection
// stays open for the rest of the process: Qt closes one later, in its D-Bus thread, which could
// then still be at work when the program exits (see LetTheBusThreadFinish).
QDBusConnection SessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const bool named = address != nullptr && *address != '\0';
  const QString name = kConnectionName + QLatin1Char(' ') +
                       (named ? QString::fromLocal8Bit(address) : QStringLiteral("default"));
  QDBusConnection bus = named ? QDBusConnection::connectToBus(QString::fromLocal8Bit(address), name)
                              : QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
  if (!bus.isConnected()) {
    // So that the next pick tries again rather than finding this one.
    QDBusConnection::disconnectFromBus(name);
  }
  return bus;
}

// Whether the introspection data names PickColor in the Screenshot interface.
bool OffersPickColor(const QString& introspection) {
  QXmlStreamReader xml(introspection);
  bool inScreenshot = false;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    const bool interface = xml.name() == QStringLiteral("interface");
    if (token == QXmlStreamReader::EndElement && interface) {
      inScreenshot = false;
    }
    if (token != QXmlStreamReader::StartElement) {
      continue;
    }
    const auto name = xml.attributes().value(QStringLiteral("name"));
    if (interface) {
      inScreenshot = name == kScreenshot;
    } else if (inScreenshot && xml.name() == QStringLiteral("method") &&
               name == QStringLiteral("PickColor")) {
      return true;
    }
  }
  return false;
}

// Nothing when the portal is there and offers PickColor; otherwise what to answer instead.
std::optional<TScreenPick> WithoutPickColor(QDBusConnection& bus) {
  if (!bus.isConnected()) {
    return Outcome(TScreenPick::TOutcome::Unavailable, kNoWayToPickFromScreen);
  }
  // Starts the portal when the bus knows how (D-Bus activation), as the call itself would.
  const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
      kService, kPath, QStringLiteral("org.freedesktop.DBus.Introspectable"),
      QStringLiteral("Introspect")));
  if (reply.type() == QDBusMessage::ErrorMessage) {
    const QDBusError error(reply);
    if (error.type() == QDBusError::ServiceUnknown) {
      return Outcome(TScreenPick::TOutcome::Unavailable, kNoWayToPickFromScreen);
    }
    return Failed("Asking the desktop portal for its colour pick failed: " + ErrorText(error));
  }
  if (reply.arguments().size() != 1 ||
      !OffersPickColor(reply.arguments().constFirst().toString())) {
    return Outcome(TScreenPick::TOutcome::Unavailable, kNoWayToPickFromScreen);
  }
  return std::nullopt;
}

// The handle xdg-desktop-portal 0.9 and later give the request: request/SENDER/TOKEN, SENDER
// the caller's unique name without its ':' and with '_' for each '.'.
QString PredictedHandle(const QString& uniqueName, const QString& token) {
  QString sender = uniqueName.mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  return kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

// The `color` result, (ddd) with each channel 0-1; nothing for any other.
std::optional<std::array<double, 3>> UnitColour(const QVariantMap& results) {
  const QVariant colour = results.value(QStringLiteral("color"));
  if (colour.userType() != qMetaTypeId<QDBusArgument>()) {
    return std::nullopt;
  }
  const auto argument = colour.value<QDBusArgument>();
  if (argument.currentSignature() != QStringLiteral("(ddd)")) {
    return std::nullopt;
  }
  std::array<double, 3> channels{};
  argument.beginStructure();
  argument >> channels[0] >> channels[1] >> channels[2];
  argument.endStructure();
  for (const double channel : channels) {
    // Also false for a channel that is not a number.
    if (!(channel >= 0.0 && channel <= 1.0)) {
      return std::nullopt;
    }
  }
  return channels;
}

TScreenPick FromAnswer(const PortalRequestAnswer& answer) {
  switch (answer.Response()) {
    case 0: {
      const auto channels = UnitColour(answer.Results());
      if (!channels) {
        return Failed(
            "The desktop portal answered the colour pick without a colour of three channels 0-1");
      }
      TScreenPick pick = Outcome(TScreenPick::TOutcome::Picked);
      pick.colour = ColourOfUnitRgb((*channels)[0], (*channels)[1], (*channels)[2]);
      return pick;
    }
    case 1:
      return Outcome(TScreenPick::TOutcome::Cancelled);
    default:
      return Failed("The desktop portal ended the colour pick without a colour (response " +
                    std::to_string(answer.Response()) + ")");
  }
}

std::string SecondsText(std::chrono::milliseconds duration) {
  return QString::number(static_cast<double>(duration.count()) / 1000.0).toStdString();
}

// The pick itself, on bus.
TScreenPick PickOn(QDBusConnection& bus, std::chrono::milliseconds answerTimeout) {
  if (auto instead = WithoutPickColor(bus)) {
    return *instead;
  }

  const QString token =
      QStringLiteral("shadecube_") + QString::number(QRandomGenerator::global()->generate());
  PortalRequestAnswer answer(bus, PredictedHandle(bus.baseService(), token));
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kScreenshot, QStringLiteral("PickColor"));
  call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
  const QDBusMessage reply = bus.call(call);
  if (reply.type() == QDBusMessage::ErrorMessage) {
    return Failed("The desktop portal's colour pick failed: " + ErrorText(QDBusError(reply)));
  }
  const QList<QVariant> handle = reply.arguments();
  if (handle.size() != 1 || handle.constFirst().userType() != qMetaTypeId<QDBusObjectPath>()) {
    return Failed("The desktop portal answered the colour pick without a request object");
  }
  const QString handlePath = handle.constFirst().value<QDBusObjectPath>().path();
  answer.Follow(handlePath);

  if (!answer.Wait(answerTimeout)) {
    // Takes the portal's picker off the screen; a portal that lost the request may not answer
    // this either, so the wait is short.
    constexpr int kCloseTimeoutMs = 1000;
    bus.call(QDBusMessage::createMethodCall(kService, handlePath,
                                            QStringLiteral("org.freedesktop.portal.Request"),
                                            QStringLiteral("Close")),
             QDBus::Block, kCloseTimeoutMs);
    return Failed("The desktop portal did not answer the colour pick within " +
                  SecondsText(answerTimeout) + " seconds");
  }
  return FromAnswer(answer);
}

// Qt handles the bus's messages in a thread of its own, which may still be at the last of them
// (such as the bus's NameAcquired) when the pick is over. A program that exits then tears Qt's
// types down under that thread, which says so on standard error; so the pick returns only once
// the thread has done all it had. The bus's interface object lives in that thread.
void LetTheBusThreadFinish(QDBusConnection& bus) {
  QDBusConnectionInterface* busInterface = bus.interface();
  if (busInterface != nullptr && busInterface->thread() != QThread::currentThread()) {
    QMetaObject::invokeMethod(
        busInterface, [] {}, Qt::BlockingQueuedConnection);
  }
}

}  // namespace

TScreenPick PickColourThroughPortal(std::chrono::milliseconds answerTimeout) {
  QDBusConnection bus = SessionBus();
  TScreenPick pick = PickOn(bus, answerTimeout);
  LetTheBusThreadFinish(bus);
  return pick;
}
