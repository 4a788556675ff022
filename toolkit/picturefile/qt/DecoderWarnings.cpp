#include "toolkit/picturefile/qt/DecoderWarnings.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>

namespace {

thread_local DecoderWarnings* current = nullptr;

// The handler is installed while any instance lives on any thread; the one it replaced is
// put back when the last ends.
std::mutex installation;
int living = 0;
std::atomic<QtMessageHandler> previous{nullptr};

bool SameLetter(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

struct DecoderWarningsCatch {
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && current != nullptr) {
      current->warnings_.push_back(message.toStdString());
    }
    if (const QtMessageHandler next = previous.load()) {
      next(type, context, message);
    }
  }
};

DecoderWarnings::DecoderWarnings() : outer_(current) {
  {
    const std::lock_guard<std::mutex> lock(installation);
    if (living++ == 0) {
      previous = qInstallMessageHandler(&DecoderWarningsCatch::Handle);
    }
  }
  current = this;
}

DecoderWarnings::~DecoderWarnings() {
  current = outer_;
  const std::lock_guard<std::mutex> lock(installation);
  if (--living == 0) {
    qInstallMessageHandler(previous.load());
  }
}

bool DecoderWarnings::AnyContains(std::string_view text) const {
  return std::any_of(warnings_.begin(), warnings_.end(), [text](const std::string& warning) {
    return std::search(warning.begin(), warning.end(), text.begin(), text.end(), SameLetter) !=
           warning.end();
  });
}
