#include "toolkit/ErrorBoundary.h"

#include "toolkit/base/Exceptions.h"
#include "toolkit/qt/PressInProgress.h"

#include <QMessageBox>
#include <QString>

namespace {

TErrorBoundary* current = nullptr;

}  // namespace

TErrorBoundary::TErrorBoundary() {
  current = this;
}

TErrorBoundary::~TErrorBoundary() {
  if (current == this) {
    current = nullptr;
  }
}

TErrorBoundary& TErrorBoundary::Current() {
  return *current;
}

void TErrorBoundary::HandleException(const std::exception& error) {
  if (dynamic_cast<const EAbort*>(&error) != nullptr) {
    return;
  }
  ShowErrorMessage(ErrorMessageText(error.what()));
}

void TErrorBoundary::ShowErrorMessage(const std::string& text) {
  // The box takes the mouse, so the press it interrupts must end first; what ending it reports
  // belongs to the same mistake and gets no box of its own.
  if (EndingPressInProgress()) {
    return;
  }
  EndPressInProgress();
  if (sink_) {
    sink_(Title(), text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(Title()),
                  QString::fromStdString(text), QMessageBox::Ok);
  box.exec();
}

void TErrorBoundary::SetMessageSink(TMessageSink sink) {
  sink_ = std::move(sink);
}

std::string ErrorMessageText(const std::string& text) {
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
    return text + ".";
  }
  return text;
}
