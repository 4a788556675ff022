#include "toolkit/qt/QtApplicationStart.h"

#include "toolkit/DisplayEnvironment.h"

#include <QApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

// Qt's messages while its platform starts, held back so that a failed start says one line.
struct StartMessages {
  std::mutex mutex;
  std::vector<HeldMessage> held;
  std::string program;
};

StartMessages& Messages() {
  static StartMessages messages;
  return messages;
}

void WriteMissingDisplay(const std::string& program, const std::string& reason) {
  std::fprintf(stderr, "%s: Cannot connect to a display (%s)\n", program.c_str(), reason.c_str());
  std::fflush(stderr);
}

// The platform's first complaint, else the first line of Qt's fatal message.
std::string PlatformReason(const std::vector<HeldMessage>& held, const QString& fatal) {
  for (const HeldMessage& message : held) {
    if (message.category.starts_with("qt.qpa")) {
      return message.text.trimmed().toStdString();
    }
  }
  return fatal.section('\n', 0, 0).trimmed().toStdString();
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  StartMessages& messages = Messages();
  const std::lock_guard lock(messages.mutex);
  if (type == QtFatalMsg) {
    // Qt gives up on its platform here and would abort; a missing display is no crash. Qt is
    // half made, so the process ends without running exit handlers.
    WriteMissingDisplay(messages.program, PlatformReason(messages.held, text));
    std::_Exit(1);
  }
  messages.held.push_back(
      HeldMessage{type, context.category != nullptr ? context.category : "", text});
}

}  // namespace

std::unique_ptr<QApplication> StartQtApplication(int& argc, char** argv) {
  const std::string program = std::filesystem::path(argc > 0 ? argv[0] : "").filename();
  const std::string missing =
      MissingDisplayReason([](const char* name) { return std::getenv(name); });
  if (!missing.empty()) {
    WriteMissingDisplay(program, missing);
    std::exit(1);
  }
  Messages().program = program;
  const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  std::vector<HeldMessage> held;
  {
    const std::lock_guard lock(Messages().mutex);
    held.swap(Messages().held);
  }
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    qt_message_output(message.type, context, message.text);
  }
  return application;
}
