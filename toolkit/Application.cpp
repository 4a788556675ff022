#include "Application.h"

#include "Form.h"
#include "qt/QtApplicationStart.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QSettings>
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
  impl_->app = StartQtApplication(argc, argv);
  // The windows are laid out for the classic desktop font; Liberation Sans has metrics close
  // to it, so texts fit their places.
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  // Only closing the main form ends the program; other forms merely hide.
  QApplication::setQuitOnLastWindowClosed(false);
  if (title_.empty()) {
    title_ = QCoreApplication::applicationName().toStdString();
  }
}

void TApplication::SetDesktopFileName(const std::string& name) {
  QGuiApplication::setDesktopFileName(QString::fromStdString(name));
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
  if (TForm* mainForm = MainForm()) {
    mainForm->Show();
  }
  return QApplication::exec();
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents();
}

void TApplication::HandleException(const std::exception& error) {
  ShowErrorMessage(ErrorMessageText(error.what()));
}

void TApplication::ShowErrorMessage(const std::string& text) {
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
