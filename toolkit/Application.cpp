#include "Application.h"

#include "Exceptions.h"
#include "Form.h"
#include "Interruption.h"
#include "qt/AccessibleFactory.h"
#include "qt/PressInProgress.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QSettings>
#include <QSocketNotifier>
#include <QString>

// Never destroyed: Qt cannot be torn down during static destruction, after its own statics
// are gone, so the windows and Qt end with the process.
TApplication* Application = new TApplication();

struct TApplication::Impl {
  std::unique_ptr<QApplication> app;
};

TApplication::TApplication() : impl_(std::make_unique<Impl>()) {}

TApplication::~TApplication() {
  // Widgets must go before the QApplication they belong to.
  DestroyForms();
}

void TApplication::Initialize(int& argc, char** argv) {
  // The program keeps no state between runs, but Qt's colour dialog would read and write its
  // custom colours in the user's configuration: give Qt's settings a place that cannot exist.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, "/dev/null");
  impl_->app = std::make_unique<QApplication>(argc, argv);
  InstallAccessibleFactory();
  // The windows are laid out for the classic desktop font; Liberation Sans has metrics close
  // to it, so texts fit their places.
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  // Only closing the main form ends the program; other forms merely hide.
  QApplication::setQuitOnLastWindowClosed(false);
  if (title_.empty()) {
    title_ = QCoreApplication::applicationName().toStdString();
  }
}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
  TForm* raw = form.get();
  forms_.push_back(std::move(form));
  InvokeHandler(raw->OnCreate, raw);
  raw->InitialSizing();
}

TForm* TApplication::MainForm() const {
  return forms_.empty() ? nullptr : forms_.front().get();
}

int TApplication::Run() {
  // A signal asking the program to end closes the main form, as the user would; a save in
  // progress aborts first, removing its temporary file.
  const InterruptionHandlers interruptions;
  QSocketNotifier endRequest(interruptions.Descriptor(), QSocketNotifier::Read);
  QObject::connect(&endRequest, &QSocketNotifier::activated, [this, &endRequest] {
    endRequest.setEnabled(false);
    if (TForm* mainForm = MainForm()) {
      mainForm->Close();
    } else {
      QCoreApplication::exit(0);
    }
  });
  if (TForm* mainForm = MainForm()) {
    mainForm->Show();
  }
  return QApplication::exec();
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents();
}

void TApplication::HandleException(const std::exception& error) {
  if (dynamic_cast<const EAbort*>(&error) != nullptr) {
    return;
  }
  ShowErrorMessage(ErrorMessageText(error.what()));
}

void TApplication::ShowErrorMessage(const std::string& text) {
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

void TApplication::SetMessageSink(TMessageSink sink) {
  sink_ = std::move(sink);
}

void TApplication::DestroyForms() {
  // Newest first, so the main form, which others may refer to, goes last.
  while (!forms_.empty()) {
    forms_.pop_back();
  }
}

std::string ErrorMessageText(const std::string& text) {
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
    return text + ".";
  }
  return text;
}
